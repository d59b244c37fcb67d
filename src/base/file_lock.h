#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace morvane {

// An exclusive hold on a file for as long as the object lives: no other holder takes the file
// meanwhile, in this process or in another, and the system lets it go when the process ends,
// however it ends.
class FileLock {
 public:
  // Holds the regular file, made first when create is set; none when another holds it or it
  // cannot be opened.
  static std::unique_ptr<FileLock> Take(const std::string& path, bool create);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  explicit FileLock(std::intptr_t handle) : m_handle(handle) {}
  std::intptr_t m_handle;
};

}  // namespace morvane
