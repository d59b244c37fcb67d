#pragma once

#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// The first directory of a TIFF file, by libtiff's RGBA interface, as 24 bits with alpha when
// the file has an alpha sample; palette pictures with an alpha sample stay indexed.
std::optional<Picture> DecodeTiff(ByteSpan file);

}  // namespace morvane::imagekit
