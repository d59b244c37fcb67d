#pragma once

#include <cstdint>
#include <vector>

#include "bitmaps/strip_format.h"
#include "imagekit/picture.h"
#include "imagekit/rgb.h"

namespace morvane {

// The strip Generate writes its BMP files from: composed, every pixel with its own colour and
// alpha (ComposeTransparentStrip), and the same blended onto the output background (ComposeStrip).
// Only the formats that keep alpha read the composed one, which may be empty otherwise, so that
// the others are made without a copy of their own. Each file is empty for an empty strip.
struct StripForFiles {
  const imagekit::Picture& composed;
  const imagekit::Picture& onBackground;
};

// The strip the BITMAP line names, at the format its file had: 4 and 8 bits by
// ReduceKeepingBackground, 24 bits and 32 bits without alpha on the background, 32 bits with
// alpha as composed (transparent pixels alpha 0, their colours kept).
std::vector<std::uint8_t> EncodeToolbarStrip(const StripForFiles& strip, StripFormat format,
                                             imagekit::Rgb background);

// The "_TC" variant: 32 bits with alpha beside a strip with alpha, so that a later load gets the
// alpha back; else 24 bits on the background.
std::vector<std::uint8_t> EncodeTrueColourStrip(const StripForFiles& strip, StripFormat format);

// The "_GR" variant: MakeGrayedImage of the strip on the background, 8 bits.
std::vector<std::uint8_t> EncodeGrayedStrip(const StripForFiles& strip);

// The "_HT" variant: MakeHotImage of the strip on the background with the contrast, 24 bits.
std::vector<std::uint8_t> EncodeHotStrip(const StripForFiles& strip, int contrast);

}  // namespace morvane
