#pragma once

#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// A Windows metafile (placeable or not), played by libwmf at its own size (96 pixels per inch) onto
// whatever it leaves undrawn transparent, as 24 bits with alpha. Refused before playing when its
// header claims a record longer than the file or a size past the pixel limit, and when libwmf
// asks for more memory than the largest picture needs.
std::optional<Picture> DecodeWmf(ByteSpan file);

}  // namespace morvane::imagekit
