#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "imagekit/picture.h"

namespace morvane::imagekit::testing {

// Files written by the libraries our decoders read through. Pixel data is given top row first.

struct GifFrame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  std::vector<std::uint8_t> indices;
};

// One frame with a global colour table of 2, 4, .. 256 entries; transparentIndex -1 for none.
std::vector<std::uint8_t> EncodeGif(int screenWidth, int screenHeight,
                                    const std::vector<Rgb>& table, const GifFrame& frame,
                                    int transparentIndex);

// The picture's colours (any depth) as a baseline JPEG; grey writes one component.
std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality, bool grey);

struct TiffImage {
  int width = 0;
  int height = 0;
  int samplesPerPixel = 3;  // 3 RGB, 4 RGB and alpha, 1 palette, 2 palette and alpha
  int bitsPerSample = 8;
  std::vector<std::uint8_t> data;        // contiguous samples, rows packed
  std::vector<std::uint16_t> colourMap;  // red, green then blue entries, for palette images
};

void WriteTiff(const std::filesystem::path& path, const TiffImage& image);

}  // namespace morvane::imagekit::testing
