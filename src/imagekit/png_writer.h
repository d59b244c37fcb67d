#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "imagekit/picture.h"

namespace morvane::imagekit {

// A PNG file of the picture, by libpng: indexed pictures without alpha as a palette of their
// depth, everything else as 8-bit RGB, or RGBA when the picture has alpha. Empty on failure.
std::vector<std::uint8_t> EncodePng(const Picture& picture);

// Writes EncodePng's bytes to path, replacing any file. False when the picture is empty or the
// file cannot be written.
bool SavePng(const Picture& picture, const std::filesystem::path& path);

}  // namespace morvane::imagekit
