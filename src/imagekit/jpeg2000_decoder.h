#pragma once

#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// A JPEG 2000 file (JP2) or bare codestream, by OpenJPEG, as 24 bits (alpha from a fourth or, for
// grey, second component).
std::optional<Picture> DecodeJpeg2000(ByteSpan file);

}  // namespace morvane::imagekit
