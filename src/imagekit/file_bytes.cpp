/*
 * Writes a whole byte buffer to a file, truncating what was there.
 */
#include "imagekit/file_bytes.h"

#include <fstream>

namespace morvane::imagekit {

bool WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also catches late write errors.
  file.close();
  return !file.fail();
}

}  // namespace morvane::imagekit
