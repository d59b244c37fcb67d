#include "base/file_lock.h"

#include <thread>

#include "base/file_error.h"
#include "base/windows_api.h"

#ifdef _WIN32
#include <filesystem>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace morvane {

namespace {

constexpr std::chrono::milliseconds kRetryPause{20};

}  // namespace

LockState FileLock::Take(std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const LockState state = TryOnce();
    if (state != LockState::Busy || std::chrono::steady_clock::now() >= deadline) return state;
    std::this_thread::sleep_for(kRetryPause);
  }
}

#ifdef _WIN32

// The file stays: a file that is being removed cannot be opened, so a waiter would fail instead of
// waiting.
FileLock::~FileLock() {
  if (m_handle != nullptr) CloseHandle(m_handle);
}

LockState FileLock::TryOnce() {
  if (m_handle == nullptr) {
    HANDLE handle = CreateFileW(std::filesystem::path(m_path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      m_error = FileError(m_path,
                          std::error_code(static_cast<int>(GetLastError()), std::system_category()))
                    .what();
      return LockState::Failed;
    }
    m_handle = handle;
  }
  OVERLAPPED overlapped{};
  if (LockFileEx(m_handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                 &overlapped)) {
    return LockState::Held;
  }
  const DWORD error = GetLastError();
  if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return LockState::Busy;
  m_error =
      FileError(m_path, std::error_code(static_cast<int>(error), std::system_category())).what();
  return LockState::Failed;
}

#else

// The holder removes the file before it lets go, so a process that opened it meanwhile and then
// gets the lock finds its file gone, and tries again on the path's new file.
FileLock::~FileLock() {
  if (m_fd < 0) return;
  unlink(m_path.c_str());
  close(m_fd);
}

namespace {

bool IsFileAtPath(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

LockState FileLock::TryOnce() {
  const int fd = open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    m_error = LastFileError(m_path).what();
    return LockState::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    if (IsFileAtPath(fd, m_path)) {
      m_fd = fd;
      return LockState::Held;
    }
    close(fd);
    return LockState::Busy;
  }
  const int error = errno;
  close(fd);
  if (error == EWOULDBLOCK || error == EINTR) return LockState::Busy;
  m_error = FileError(m_path, std::error_code(error, std::generic_category())).what();
  return LockState::Failed;
}

#endif

}  // namespace morvane
