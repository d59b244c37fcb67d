/*
 * Copies a Qt image pixel by pixel into a 24-bit picture, reversing the row order on the way.
 */
#include "app/qt_image_picture.h"

namespace morvane {

imagekit::Picture FromQImage(const QImage& image) {
  if (image.isNull()) return {};
  // With one 32-bit layout, each scan line can be read as QRgb whatever format came in.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const int height = argb.height();
  imagekit::Picture picture(argb.width(), height, 24);
  // Asked of the original image, because the converted ARGB32 one has an alpha channel in any
  // case.
  if (image.hasAlphaChannel()) picture.EnableAlpha();
  for (int row = 0; row < height; ++row) {
    // With height 3, row 0 is written to y 2 and row 2 to y 0.
    const int y = height - 1 - row;  // the picture's rows run bottom-up
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(row));
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = line[x];
      picture.SetPixelColour(x, y,
                             imagekit::Rgb{static_cast<std::uint8_t>(qRed(pixel)),
                                           static_cast<std::uint8_t>(qGreen(pixel)),
                                           static_cast<std::uint8_t>(qBlue(pixel))});
      if (picture.HasAlpha()) picture.SetPixelAlpha(x, y, static_cast<std::uint8_t>(qAlpha(pixel)));
    }
  }
  return picture;
}

}  // namespace morvane
