/*
 * Reads a file's size and modification time from the file system, without opening its content.
 */
#include "base/file_stamp.h"

#ifdef _WIN32
#include <filesystem>
#else
#include <sys/stat.h>
#endif

namespace morvane {

#ifdef _WIN32
std::optional<FileStamp> StampOf(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  const fs::file_time_type modified = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  return FileStamp{size, static_cast<std::int64_t>(modified.time_since_epoch().count())};
}
#else
std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  // A folder or device gets no stamp, even though stat succeeds on it.
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  constexpr std::int64_t kNanoseconds = 1000000000;
  // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005. The cast comes before
  // the product, so it is computed in 64 bits.
  return FileStamp{
      static_cast<std::uintmax_t>(status.st_size),
      static_cast<std::int64_t>(status.st_mtim.tv_sec) * kNanoseconds + status.st_mtim.tv_nsec};
}
#endif

}  // namespace morvane
