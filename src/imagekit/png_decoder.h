#pragma once

#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// A PNG file of any colour type and bit depth, by libpng. Palette pictures stay indexed (2 bits
// become 4); others become 24 bits, 16-bit samples rounded to 8. Transparency gives an alpha plane.
std::optional<Picture> DecodePng(ByteSpan file);

bool HasPngSignature(ByteSpan data);

}  // namespace morvane::imagekit
