#pragma once

#include <cstdint>
#include <vector>

namespace morvane::imagekit::testing {

struct PngImage {
  int width = 0;
  int height = 0;
  int colourType = 0;  // PNG_COLOR_TYPE_*
  int bitDepth = 8;
  std::vector<std::vector<std::uint8_t>> rows;  // packed as the PNG stores them, top row first
  std::vector<std::uint8_t> palette;            // red, green, blue per entry
  std::vector<std::uint8_t> transparency;       // tRNS chunk contents
  bool interlaced = false;
};

// Writes the image with libpng, the library our decoder reads through.
std::vector<std::uint8_t> EncodePng(const PngImage& image);

}  // namespace morvane::imagekit::testing
