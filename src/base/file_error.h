#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace morvane {

// A failed read or write of a file, carrying the operating system's text for the error.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& path, std::error_code code);
  // The same told in the program's own words.
  FileError(const std::string& path, std::error_code code, const std::string& text);
  const std::string& Path() const { return m_path; }
  const std::error_code& Code() const { return m_code; }

 private:
  std::string m_path;
  std::error_code m_code;
};

// The error of the last failed C library call (errno), as a FileError.
FileError LastFileError(const std::string& path);

// "X is a folder.": a folder stands where the program puts a file.
std::string FolderInTheWayText(const std::string& path);
FileError FolderInTheWayError(const std::string& path);

}  // namespace morvane
