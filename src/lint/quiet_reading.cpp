/*
 * Reads files so that a missing file, a failed read and a FileError all end in the same empty
 * result, which keeps an unreadable file apart from an empty one.
 */
#include "lint/quiet_reading.h"

#include "base/file_error.h"
#include "base/paths.h"
#include "base/text_file.h"

namespace morvane::lint {

std::optional<std::string> ReadBytesQuietly(const std::string& path) {
  std::string bytes;
  try {
    if (IsExistingFile(path) && ReadFileBytes(path, bytes)) return bytes;
  } catch (const FileError&) {
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> ReadLinesQuietly(const std::string& path) {
  const std::optional<std::string> bytes = ReadBytesQuietly(path);
  if (!bytes) return std::nullopt;
  TextFormat format;
  return DecodeText(*bytes, format);
}

}  // namespace morvane::lint
