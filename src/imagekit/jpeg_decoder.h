#pragma once

#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// A JPEG file (grey, YCbCr, RGB or CMYK), by libjpeg-turbo, as 24 bits. A file that ends early
// is refused rather than shown half grey.
std::optional<Picture> DecodeJpeg(ByteSpan file);

}  // namespace morvane::imagekit
