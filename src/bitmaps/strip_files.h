#pragma once

#include <cstdint>
#include <vector>

#include "bitmaps/strip_format.h"
#include "imagekit/picture.h"
#include "imagekit/rgb.h"

namespace morvane {

// The BMP files Generate writes, each made from the composed strip (ComposeTransparentStrip:
// colours with an alpha plane) and the output background colour. Outputs without alpha show the
// strip blended onto the background. Empty for an empty strip.

// The strip the BITMAP line names, at the format its file had: 4 and 8 bits by
// ReduceKeepingBackground, 24 bits and 32 bits without alpha blended onto the background, 32 bits
// with alpha as composed (transparent pixels alpha 0, their colours kept).
std::vector<std::uint8_t> EncodeToolbarStrip(const imagekit::Picture& composed, StripFormat format,
                                             imagekit::Rgb background);

// The "_TC" variant: 32 bits with alpha beside a strip with alpha, so that a later load gets the
// alpha back; else 24 bits on the background.
std::vector<std::uint8_t> EncodeTrueColourStrip(const imagekit::Picture& composed,
                                                StripFormat format, imagekit::Rgb background);

// The "_GR" variant: MakeGrayedImage of the strip on the background, 8 bits.
std::vector<std::uint8_t> EncodeGrayedStrip(const imagekit::Picture& composed,
                                            imagekit::Rgb background);

// The "_HT" variant: MakeHotImage of the strip on the background with the contrast, 24 bits.
std::vector<std::uint8_t> EncodeHotStrip(const imagekit::Picture& composed,
                                         imagekit::Rgb background, int contrast);

}  // namespace morvane
