#pragma once

#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// A Truevision TGA file: raw or run-length, colour-mapped, grey or true colour of 15, 16, 24 or
// 32 bits, any origin corner. A 32-bit file with alpha bits gives an alpha plane.
std::optional<Picture> DecodeTga(ByteSpan file);

// TGA has no signature: true when the header's fields fit together.
bool LooksLikeTga(ByteSpan file);

}  // namespace morvane::imagekit
