#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace morvane::imagekit {

// Replaces the file at path with bytes; false when it cannot be written.
bool WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace morvane::imagekit
