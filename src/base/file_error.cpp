/*
 * Builds the exception text from the path and the system's message, on two lines.
 */
#include "base/file_error.h"

#include <cerrno>

namespace morvane {

FileError::FileError(const std::string& path, std::error_code code)
    : std::runtime_error(path + "\n" + code.message()), m_path(path), m_code(code) {}

FileError LastFileError(const std::string& path) {
  // An errno of 0 would read as success, so EIO replaces it.
  const int code = errno != 0 ? errno : EIO;
  return FileError(path, std::error_code(code, std::generic_category()));
}

}  // namespace morvane
