#pragma once

#include <optional>
#include <string>

#include "imagekit/byte_reader.h"

namespace morvane::lint {

struct BmpLayout {
  int width = 0;
  int height = 0;  // rows, positive also for top-down files
  int bitCount = 0;
};

// The layout of a BMP file the resource compiler takes, or what keeps it from being one.
struct BmpCheck {
  std::optional<BmpLayout> layout;
  std::string problem;  // empty when there is a layout
};

// Looks at the headers only: a BITMAPFILEHEADER, then a BITMAPINFOHEADER, V4 or V5 header of a
// usable size and depth, stored uncompressed, RLE-compressed (bottom-up, 4 or 8 bits) or as bit
// fields (16 or 32 bits).
BmpCheck CheckCompilableBmp(imagekit::ByteSpan file);

}  // namespace morvane::lint
