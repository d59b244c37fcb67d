/*
 * Stretches the channels of a picture around 128 through a lookup table, then puts its background
 * colour back.
 */
#include "bitmaps/hot_image.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "imagekit/colour_conversion.h"

namespace morvane {

using imagekit::Picture;
using imagekit::Rgb;

namespace {

std::array<std::uint8_t, 256> ContrastTable(int contrast) {
  // Single precision, the whole level truncated toward zero: 127 at contrast 75 gives 126.
  const float factor = static_cast<float>(100 + contrast) / 100.0f;
  std::array<std::uint8_t, 256> table{};
  for (int v = 0; v < 256; ++v) {
    // At contrast 50 the factor is 1.5: 100 becomes 86, while 250 gives 311 and the clamp makes it
    // 255.
    const int level = static_cast<int>(128.0f + static_cast<float>(v - 128) * factor);
    table[v] = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
  }
  return table;
}

void ReplaceColour(Picture& picture, Rgb from, Rgb to) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.PixelColour(x, y) == from) picture.SetPixelColour(x, y, to);
    }
  }
}

}  // namespace

Picture MakeHotImage(Picture hot, int contrast) {
  if (hot.IsEmpty()) return hot;
  // Read before the table is applied, which overwrites this pixel too; afterwards the same pixel
  // tells which colour the background became.
  const Rgb oldBackground = hot.PixelColour(0, 0);
  imagekit::ApplyChannelTable(hot, ContrastTable(contrast));
  ReplaceColour(hot, hot.PixelColour(0, 0), oldBackground);
  return hot;
}

}  // namespace morvane
