/*
 * Turns one composed strip into the bytes of each output file. The composed picture is never
 * changed: outputs without alpha start from a fresh copy blended onto the background, and depth
 * reduction, greying or contrast follows on that copy.
 */
#include "bitmaps/strip_files.h"

#include "bitmaps/grayed_image.h"
#include "bitmaps/hot_image.h"
#include "bitmaps/strip_reduction.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/colour_conversion.h"

namespace morvane {

using imagekit::Picture;
using imagekit::Rgb;

namespace {

Picture OnBackground(const Picture& composed, Rgb background) {
  return imagekit::ConvertTo24(composed, background);
}

}  // namespace

std::vector<std::uint8_t> EncodeToolbarStrip(const Picture& composed, StripFormat format,
                                             Rgb background) {
  if (composed.IsEmpty()) return {};
  switch (format.bitsPerPixel) {
    case 32:
      // Without alpha the pixels are blended first, though the file still has 32 bits.
      return imagekit::EncodeBmp32(format.hasAlpha ? composed : OnBackground(composed, background));
    case 24:
      return imagekit::EncodeBmp(OnBackground(composed, background));
    // Blending comes before reduction, so that transparent pixels already have the background
    // colour that gets its exact table entry.
    case 8:
      return imagekit::EncodeBmp(
          ReduceKeepingBackground(OnBackground(composed, background), 8, background));
    // Any other depth is written as 4 bits, the default of StripFormat.
    default:
      return imagekit::EncodeBmp(
          ReduceKeepingBackground(OnBackground(composed, background), 4, background));
  }
}

std::vector<std::uint8_t> EncodeTrueColourStrip(const Picture& composed, StripFormat format,
                                                Rgb background) {
  // The strip file's format decides here, not whether the composed picture has an alpha plane.
  if (format.hasAlpha) return imagekit::EncodeBmp32(composed);
  return imagekit::EncodeBmp(OnBackground(composed, background));
}

std::vector<std::uint8_t> EncodeGrayedStrip(const Picture& composed, Rgb background) {
  return imagekit::EncodeBmp(MakeGrayedImage(OnBackground(composed, background)));
}

std::vector<std::uint8_t> EncodeHotStrip(const Picture& composed, Rgb background, int contrast) {
  return imagekit::EncodeBmp(MakeHotImage(OnBackground(composed, background), contrast));
}

}  // namespace morvane
