#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "base/file_error.h"

namespace morvane {

// "X is not a regular file."
std::string NotRegularFileText(const std::string& path);

// Whether something is at path, links followed, that is not a regular file.
bool IsThereButNotRegular(const std::string& path);

// A file that is not a regular file (a FIFO, a device, a folder) where the program reads one: a
// read of it may block for ever or never end.
class NotRegularFileError : public FileError {
 public:
  explicit NotRegularFileError(const std::string& path);
  const char* what() const noexcept override { return m_text.c_str(); }

 private:
  std::string m_text;
};

// Reads a regular file whole. The file is opened without waiting for a writer and refused with
// NotRegularFileError before a byte is read when it is anything else; at most the size it had when
// opened is read, so that a file that grows meanwhile does not fill the memory. False when it
// cannot be opened (errno tells why); throws FileError when reading fails or the file is larger
// than maxSize.
bool ReadRegularFile(const std::filesystem::path& path, std::string& bytes,
                     std::uintmax_t maxSize = std::numeric_limits<std::uintmax_t>::max());

}  // namespace morvane
