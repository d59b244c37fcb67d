#pragma once

#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// The first frame of a GIF file, by giflib, as an 8-bit picture of the logical screen's size with
// the frame's colour table. The transparent index and the screen outside the frame give alpha 0.
std::optional<Picture> DecodeGif(ByteSpan file);

}  // namespace morvane::imagekit
