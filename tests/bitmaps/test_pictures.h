#pragma once

#include <cstdint>
#include <vector>

#include "imagekit/picture.h"
#include "imagekit/rgb.h"

namespace morvane::test {

inline imagekit::Rgb Grey(int level) {
  const auto v = static_cast<std::uint8_t>(level);
  return {v, v, v};
}

// A 24-bit picture of the given rows, the first row at the bottom.
inline imagekit::Picture PictureOf(const std::vector<std::vector<imagekit::Rgb>>& rows) {
  imagekit::Picture picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                            24);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) picture.SetPixelColour(x, y, rows[y][x]);
  }
  return picture;
}

// A one-row 24-bit picture.
inline imagekit::Picture RowOf(const std::vector<imagekit::Rgb>& pixels) {
  return PictureOf({pixels});
}

}  // namespace morvane::test
