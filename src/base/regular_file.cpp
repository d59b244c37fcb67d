#include "base/regular_file.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace morvane {

namespace {

class FileKindCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int) const override { return "Not a regular file"; }
};

std::error_code NotRegularCode() {
  static const FileKindCategory category;
  return std::error_code(1, category);
}

#ifdef _WIN32
int OpenForReading(const std::filesystem::path& path) {
  return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}

std::uintmax_t RegularSize(int fd, const std::string& name) {
  struct _stat64 status;
  if (::_fstat64(fd, &status) != 0) throw LastFileError(name);
  if ((status.st_mode & _S_IFMT) != _S_IFREG) throw NotRegularFileError(name);
  return static_cast<std::uintmax_t>(status.st_size);
}

long long ReadSome(int fd, char* into, std::size_t count) {
  constexpr std::size_t kMaxRead = 1u << 30;
  return ::_read(fd, into, static_cast<unsigned>(count < kMaxRead ? count : kMaxRead));
}

void CloseFile(int fd) {
  ::_close(fd);
}
#else
// Without O_NONBLOCK, opening a FIFO waits for a writer.
int OpenForReading(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

std::uintmax_t RegularSize(int fd, const std::string& name) {
  struct stat status;
  if (::fstat(fd, &status) != 0) throw LastFileError(name);
  if (!S_ISREG(status.st_mode)) throw NotRegularFileError(name);
  // A regular file's reads never wait; the flag goes all the same, as nothing here wants it.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) throw LastFileError(name);
  return static_cast<std::uintmax_t>(status.st_size);
}

long long ReadSome(int fd, char* into, std::size_t count) {
  long long got;
  do {
    got = ::read(fd, into, count);
  } while (got < 0 && errno == EINTR);
  return got;
}

void CloseFile(int fd) {
  ::close(fd);
}
#endif

class OpenedFile {
 public:
  explicit OpenedFile(int fd) : m_fd(fd) {}
  ~OpenedFile() { CloseFile(m_fd); }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  int Fd() const { return m_fd; }

 private:
  int m_fd;
};

// Up to size bytes; fewer when the file ends sooner.
std::string ReadUpTo(int fd, std::uintmax_t size, const std::string& name) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long long got = ReadSome(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0) throw LastFileError(name);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::string NotRegularFileText(const std::string& path) {
  return path + " is not a regular file.";
}

bool IsThereButNotRegular(const std::string& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

NotRegularFileError::NotRegularFileError(const std::string& path)
    : FileError(path, NotRegularCode()), m_text(NotRegularFileText(path)) {}

bool ReadRegularFile(const std::filesystem::path& path, std::string& bytes,
                     std::uintmax_t maxSize) {
  const int fd = OpenForReading(path);
  if (fd < 0) return false;
  const OpenedFile file(fd);
  const std::string name = path.string();
  const std::uintmax_t size = RegularSize(fd, name);
  if (size > maxSize) throw FileError(name, std::make_error_code(std::errc::file_too_large));
  bytes = ReadUpTo(fd, size, name);
  return true;
}

}  // namespace morvane
