#pragma once

#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// A ZSoft PCX file: 1 to 4 planes of 1 bit, 1, 2, 4 or 8 bits in one plane (the 256-colour
// palette at the end), 24 bits in three planes or 32 in four (alpha).
std::optional<Picture> DecodePcx(ByteSpan file);

}  // namespace morvane::imagekit
