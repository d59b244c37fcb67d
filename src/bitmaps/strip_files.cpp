/*
 * Turns a composed strip into the bytes of its BMP files. The toolbar's own file follows the given
 * format, while the variants have depths of their own; alpha is written only from the composed
 * picture, everything else from the flattened one.
 */
#include "bitmaps/strip_files.h"

#include "bitmaps/grayed_image.h"
#include "bitmaps/hot_image.h"
#include "bitmaps/strip_reduction.h"
#include "imagekit/bmp_writer.h"

namespace morvane {

using imagekit::Picture;
using imagekit::Rgb;

std::vector<std::uint8_t> EncodeToolbarStrip(const StripForFiles& strip, StripFormat format,
                                             Rgb background) {
  const Picture& flat = strip.onBackground;
  if (flat.IsEmpty()) return {};
  switch (format.bitsPerPixel) {
    case 32:
      return imagekit::EncodeBmp32(format.hasAlpha ? strip.composed : flat);
    case 24:
      return imagekit::EncodeBmp(flat);
    case 8:
      return imagekit::EncodeBmp(ReduceKeepingBackground(flat, 8, background));
    // Any depth other than 32, 24 or 8 is written with 16 colours.
    default:
      return imagekit::EncodeBmp(ReduceKeepingBackground(flat, 4, background));
  }
}

std::vector<std::uint8_t> EncodeTrueColourStrip(const StripForFiles& strip, StripFormat format) {
  if (format.hasAlpha) return imagekit::EncodeBmp32(strip.composed);
  return imagekit::EncodeBmp(strip.onBackground);
}

std::vector<std::uint8_t> EncodeGrayedStrip(const StripForFiles& strip) {
  return imagekit::EncodeBmp(MakeGrayedImage(strip.onBackground));
}

std::vector<std::uint8_t> EncodeHotStrip(const StripForFiles& strip, int contrast) {
  // MakeHotImage takes its picture by value, so it changes a copy and the shared strip stays as it
  // was.
  return imagekit::EncodeBmp(MakeHotImage(strip.onBackground, contrast));
}

}  // namespace morvane
