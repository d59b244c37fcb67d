#pragma once

#include "imagekit/byte_reader.h"

namespace morvane::imagekit {

// Whether the bytes are SVG text: markup from the start (after a UTF-8 byte-order mark and white
// space) that holds an <svg element somewhere. SVG has no signature; compressed SVG is not text.
bool LooksLikeSvg(ByteSpan data);

}  // namespace morvane::imagekit
