#pragma once

#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// A level-0 wireless bitmap (WBMP): 1 bit per pixel, 1 is white.
std::optional<Picture> DecodeWbmp(ByteSpan file);

// WBMP has no signature: true when the header is valid and the file holds exactly its rows.
bool LooksLikeWbmp(ByteSpan file);

}  // namespace morvane::imagekit
