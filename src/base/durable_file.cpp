#include "base/durable_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "base/file_error.h"
#include "base/paths.h"
#include "base/windows_api.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace morvane {

namespace {

void FlushToDisk(std::FILE* file, const std::string& path) {
  // fflush hands the C library's buffer to the system, and only then can the system flush it to
  // the disk; the other way round, buffered bytes would be missed.
  if (std::fflush(file) != 0) throw LastFileError(path);
#ifdef _WIN32
  if (_commit(_fileno(file)) != 0) throw LastFileError(path);
#else
  if (fsync(fileno(file)) != 0) throw LastFileError(path);
#endif
}

#ifdef _WIN32
FileError SystemError(const std::string& path, DWORD error) {
  // Windows error numbers belong to the system category; the generic one would read them as errno
  // values.
  return FileError(path, std::error_code(static_cast<int>(error), std::system_category()));
}

FileError LastSystemError(const std::string& path) {
  return SystemError(path, GetLastError());
}

// Flushes what the system holds of the file or folder to the disk: 0, or the system's error.
DWORD FlushOpened(const std::string& path, DWORD access, DWORD flags) {
  HANDLE handle = CreateFileW(fs::path(path).c_str(), access,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return GetLastError();
  const BOOL flushed = FlushFileBuffers(handle);
  const DWORD error = flushed ? 0 : GetLastError();
  CloseHandle(handle);
  return error;
}
#endif

#ifdef _WIN32
std::FILE* OpenNewFile(const std::string& path) {
  return _wfopen(fs::path(path).c_str(), L"wb");
}
#else
// The name is taken over (unlink removes a link itself, and refuses a folder) and the file made
// exclusively, so that a link put there meanwhile makes the open fail instead of leading out.
std::FILE* OpenNewFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return nullptr;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) ::close(fd);
  return file;
}
#endif

}  // namespace

void WriteFileDurably(const std::string& path, const std::string& bytes) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenNewFile(path), &std::fclose);
  if (!file) throw LastFileError(path);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    throw LastFileError(path);
  }
  FlushToDisk(file.get(), path);
  if (std::fclose(file.release()) != 0) throw LastFileError(path);
}

#ifdef _WIN32

void RenameOver(const std::string& from, const std::string& to) {
  if (!MoveFileExW(fs::path(from).c_str(), fs::path(to).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw LastSystemError(to);
  }
}

void FlushFile(const std::string& path) {
  if (const DWORD error = FlushOpened(path, GENERIC_WRITE, FILE_ATTRIBUTE_NORMAL)) {
    throw SystemError(path, error);
  }
}

void LinkDurably(const std::string& from, const std::string& to) {
  // A link copies nothing, so the shared bytes must be on the disk before the new name appears.
  FlushFile(from);
  const fs::path source(from), name(to);
  if (CreateHardLinkW(name.c_str(), source.c_str(), nullptr)) return;
  // Only a name already in use is deleted and linked again; after any other error, what is there
  // stays. Between the two calls the name does not exist, unlike in RenameOver.
  if (GetLastError() != ERROR_ALREADY_EXISTS || !DeleteFileW(name.c_str()) ||
      !CreateHardLinkW(name.c_str(), source.c_str(), nullptr)) {
    throw LastSystemError(to);
  }
}

// Folders that refuse a write handle or its flush are on file systems that record renames
// themselves; MOVEFILE_WRITE_THROUGH has already waited for them.
void SyncFolder(const std::string& folder) {
  // CreateFile opens a folder only with FILE_FLAG_BACKUP_SEMANTICS, and FlushFileBuffers needs a
  // handle with write access.
  const DWORD error = FlushOpened(folder, GENERIC_READ | GENERIC_WRITE, FILE_FLAG_BACKUP_SEMANTICS);
  if (error != 0 && error != ERROR_ACCESS_DENIED) throw SystemError(folder, error);
}

#else

void RenameOver(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) throw LastFileError(to);
}

namespace {

// Flushes what the system holds of the file or folder to the disk. Opened without waiting, as a
// FIFO would wait for a writer; the flush then refuses it.
void SyncOpened(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw LastFileError(path);
  if (::fsync(fd) != 0) {
    const FileError error = LastFileError(path);
    ::close(fd);
    throw error;
  }
  ::close(fd);
}

}  // namespace

void FlushFile(const std::string& path) {
  // fsync works on a read-only descriptor, so a file without write permission can be flushed too.
  SyncOpened(path, O_RDONLY);
}

void LinkDurably(const std::string& from, const std::string& to) {
  FlushFile(from);
  if (::link(from.c_str(), to.c_str()) == 0) return;
  // A folder of that name stays: unlink refuses it.
  if (errno != EEXIST || ::unlink(to.c_str()) != 0 || ::link(from.c_str(), to.c_str()) != 0) {
    throw LastFileError(to);
  }
}

void SyncFolder(const std::string& folder) {
  SyncOpened(folder, O_RDONLY | O_DIRECTORY);
}

#endif

// A failure is told of the file replaced, never of the staged copy.
void ReplaceFileDurably(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(path, ec))) throw FolderInTheWayError(path);
  const std::string staged = path + ".morvane-new";
  try {
    WriteFileDurably(staged, bytes);
    RenameOver(staged, path);
  } catch (const FileError& error) {
    fs::remove(staged, ec);
    throw FileError(path, error.Code());
  }
  const fs::path folder = fs::path(path).parent_path();
  SyncFolder(folder.empty() ? "." : folder.string());
}

std::string MakeUniqueFolder(const std::string& parent, const std::string& prefix) {
  std::random_device random;
  fs::path folder = fs::path(parent) / prefix;
  std::error_code ec;
  for (int attempt = 0; attempt < 100; ++attempt) {
    folder = fs::path(parent) / (prefix + std::to_string(random()));
    if (fs::create_directory(folder, ec)) return FolderPath(folder.string());
    if (ec) break;
  }
  throw FileError(folder.string(), ec ? ec : std::make_error_code(std::errc::file_exists));
}

std::string MakeUniqueTempFolder(const std::string& prefix) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) throw FileError(prefix, ec);
  return MakeUniqueFolder(base.string(), prefix);
}

}  // namespace morvane
