#pragma once

#include <chrono>
#include <string>

namespace morvane {

enum class LockState { Held, Busy, Failed };

// An exclusive lock that processes take on a file (flock, or LockFileEx on Windows), held until
// the object goes. The system lets go of it when the process ends, however it ends, so a killed
// holder blocks no one. The file is made when missing and, where the system allows it, removed
// again by its last holder.
class FileLock {
 public:
  explicit FileLock(std::string path) : m_path(std::move(path)) {}
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock, trying again while another holds it until wait has passed. After Failed,
  // Error() has the system's text with the file's name.
  LockState Take(std::chrono::milliseconds wait);
  const std::string& Error() const { return m_error; }

 private:
  // One try: Held, Busy, or Failed with the error set.
  LockState TryOnce();

  std::string m_path;
  std::string m_error;
#ifdef _WIN32
  void* m_handle = nullptr;
#else
  int m_fd = -1;
#endif
};

}  // namespace morvane
