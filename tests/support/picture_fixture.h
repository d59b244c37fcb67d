#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "imagekit/bmp_writer.h"
#include "imagekit/picture.h"

namespace morvane::test {

inline constexpr imagekit::Rgb kRed{255, 0, 0};
inline constexpr imagekit::Rgb kGreen{0, 255, 0};
inline constexpr imagekit::Rgb kBlue{0, 0, 255};
// The background of the test strips' cells, a colour no picture of theirs uses otherwise.
inline constexpr imagekit::Rgb kCorner{255, 0, 255};

// A 24-bit strip of cells, each filled with its colour but for its bottom-left pixel, which holds
// the background colour as in real strips, so that the mask rules can be told apart.
inline imagekit::Picture MakeStrip(int cellWidth, int height,
                                   const std::vector<imagekit::Rgb>& cells, imagekit::Rgb corner) {
  imagekit::Picture strip(cellWidth * static_cast<int>(cells.size()), height, 24);
  for (int x = 0; x < strip.Width(); ++x) {
    for (int y = 0; y < height; ++y) strip.SetPixelColour(x, y, cells[x / cellWidth]);
  }
  for (int x = 0; x < strip.Width(); x += cellWidth) strip.SetPixelColour(x, 0, corner);
  return strip;
}

// A 24-bit picture of up to 12 columns, every pixel a colour of its own and no grey; another seed
// gives other colours.
inline imagekit::Picture DistinctColours(int width, int height, int seed) {
  imagekit::Picture picture(width, height, 24);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.SetPixelColour(x, y,
                             imagekit::Rgb{static_cast<std::uint8_t>(seed * 100 + x * 20),
                                           static_cast<std::uint8_t>(y * 70 + 9),
                                           static_cast<std::uint8_t>(30 + x * 17)});
    }
  }
  return picture;
}

inline std::string SavePicture(const imagekit::Picture& picture, const std::string& path) {
  imagekit::SaveBmp(picture, path);
  return path;
}

}  // namespace morvane::test
