#include "base/file_error.h"

#include <cerrno>

namespace morvane {

FileError::FileError(const std::string& path, std::error_code code)
    : FileError(path, code, path + "\n" + code.message()) {}

FileError::FileError(const std::string& path, std::error_code code, const std::string& text)
    : std::runtime_error(text), m_path(path), m_code(code) {}

FileError LastFileError(const std::string& path) {
  // An errno of 0 would read as success, so EIO replaces it.
  const int code = errno != 0 ? errno : EIO;
  return FileError(path, std::error_code(code, std::generic_category()));
}

std::string FolderInTheWayText(const std::string& path) {
  return path + " is a folder.";
}

FileError FolderInTheWayError(const std::string& path) {
  return FileError(path, std::make_error_code(std::errc::is_a_directory), FolderInTheWayText(path));
}

}  // namespace morvane
