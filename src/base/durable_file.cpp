#include "base/durable_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "base/file_error.h"
#include "base/paths.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace morvane {

namespace {

void FlushToDisk(std::FILE* file, const std::string& path) {
  if (std::fflush(file) != 0) throw LastFileError(path);
#ifdef _WIN32
  if (_commit(_fileno(file)) != 0) throw LastFileError(path);
#else
  if (fsync(fileno(file)) != 0) throw LastFileError(path);
#endif
}

}  // namespace

void WriteFileDurably(const std::string& path, const std::string& bytes) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                       &std::fclose);
  if (!file) throw LastFileError(path);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    throw LastFileError(path);
  }
  FlushToDisk(file.get(), path);
  if (std::fclose(file.release()) != 0) throw LastFileError(path);
}

std::string MakeUniqueTempFolder(const std::string& prefix) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  std::random_device random;
  for (int attempt = 0; !ec && attempt < 100; ++attempt) {
    const fs::path folder = base / (prefix + std::to_string(random()));
    if (fs::create_directory(folder, ec)) return FolderPath(folder.string());
  }
  throw FileError((base / prefix).string(), ec ? ec : std::make_error_code(std::errc::file_exists));
}

}  // namespace morvane
