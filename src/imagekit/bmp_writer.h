#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "imagekit/picture.h"

namespace morvane::imagekit {

// An uncompressed BMP file of the picture's own depth (1, 4, 8 or 24 bits): BITMAPFILEHEADER,
// BITMAPINFOHEADER, a colour table of 2, 16 or 256 entries for indexed depths, then the rows
// bottom-up. Alpha is not written. Empty for an empty picture or one past IsAcceptableSize.
// (An 8-bit file with a given palette: ReduceColours without diffusion, then this.)
std::vector<std::uint8_t> EncodeBmp(const Picture& picture);

// A 32-bit BI_RGB BMP file with BITMAPINFOHEADER: per pixel blue, green, red as the picture
// holds them (transparent pixels keep their colour) and its alpha (255 without an alpha plane),
// rows bottom-up. Empty for an empty picture or one past IsAcceptableSize. A picture whose every
// alpha is 0 reads back opaque, as Windows reads such a file.
std::vector<std::uint8_t> EncodeBmp32(const Picture& picture);

// Write EncodeBmp's or EncodeBmp32's bytes to path, replacing any file. False when there are
// none or the file cannot be written.
bool SaveBmp(const Picture& picture, const std::filesystem::path& path);
bool SaveBmp32(const Picture& picture, const std::filesystem::path& path);

}  // namespace morvane::imagekit
