/*
 * Turns pictures into Qt images and image list cells into pixmaps. CellPixmap builds on ToQImage
 * and then clears the pixels that the list reports as transparent.
 */
#include "app/qt_picture.h"

namespace morvane {

QImage ToQImage(const imagekit::Picture& picture) {
  const int height = picture.Height();
  QImage image(picture.Width(), height,
               picture.HasAlpha() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const int sourceRow = height - 1 - y;  // the picture's rows run bottom-up
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.Width(); ++x) {
      const imagekit::Rgb colour = picture.PixelColour(x, sourceRow);
      const int alpha = picture.HasAlpha() ? picture.PixelAlpha(x, sourceRow) : 255;
      line[x] = qRgba(colour.r, colour.g, colour.b, alpha);
    }
  }
  return image;
}

QPixmap CellPixmap(const imagekit::ImageList& images, int index) {
  if (index < 0 || index >= images.Count()) return QPixmap();
  // A picture without alpha arrives as RGB32, which cannot hold the transparent pixels written
  // below, hence the conversion.
  QImage image = ToQImage(images.Draw(index)).convertToFormat(QImage::Format_ARGB32);
  const int height = image.height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The list is asked with bottom-up rows, so y is flipped here as in ToQImage.
      if (images.IsTransparent(index, x, height - 1 - y)) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return QPixmap::fromImage(image);
}

}  // namespace morvane
