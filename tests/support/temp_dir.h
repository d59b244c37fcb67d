#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "base/durable_file.h"

namespace morvane::test {

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
 public:
  TempDir() : m_path(std::filesystem::path(MakeUniqueTempFolder("morvane-test-")).parent_path()) {}
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  // The folder as the program holds folders: with a trailing separator.
  std::string Folder() const { return (m_path / "").string(); }
  std::string File(const std::string& name) const { return (m_path / name).string(); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A copy the program made of a picture titled `title` in the temp folder: "<title>~<tag>.bmp",
// the tag keeping copies of same-named pictures from different folders apart.
inline bool IsTempCopyOf(const std::string& path, const std::string& tempFolder,
                         const std::string& title) {
  const std::filesystem::path file(path);
  const std::string name = file.filename().string();
  return (file.parent_path() / "").string() == tempFolder && name.rfind(title + "~", 0) == 0 &&
         file.extension() == ".bmp";
}

}  // namespace morvane::test
