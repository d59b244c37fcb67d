#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "imagekit/picture.h"

namespace morvane::imagekit {

// An uncompressed BMP file of the picture's own depth (1, 4, 8 or 24 bits): BITMAPFILEHEADER,
// BITMAPINFOHEADER, a colour table of 2, 16 or 256 entries for indexed depths, then the rows
// bottom-up. Alpha is not written.
std::vector<std::uint8_t> EncodeBmp(const Picture& picture);

// Writes EncodeBmp's bytes to path, replacing any file. False when the picture is empty or the
// file cannot be written.
bool SaveBmp(const Picture& picture, const std::filesystem::path& path);

}  // namespace morvane::imagekit
