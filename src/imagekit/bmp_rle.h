#pragma once

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// Expands BMP run-length data (RLE8 for 8-bit, RLE4 for 4-bit pictures) into picture, bottom row
// first. Pixels the data skips keep index 0; pixels past a row's end are dropped. False when the
// data ends while rows remain.
bool ExpandBmpRle(ByteSpan data, Picture& picture);

}  // namespace morvane::imagekit
