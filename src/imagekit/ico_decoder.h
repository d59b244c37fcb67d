#pragma once

#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// An icon (.ico) or cursor (.cur) file: the largest entry, the deepest of equal sizes, decoded
// from its BMP or PNG data. The AND mask of a BMP entry becomes the alpha plane unless the entry
// carries an alpha channel of its own.
std::optional<Picture> DecodeIco(ByteSpan file);

}  // namespace morvane::imagekit
