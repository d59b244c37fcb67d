/*
 * Deletes files in parallel, ignoring failures; for a folder, its direct files go first and
 * remove_all takes what is left.
 */
#include "base/file_removal.h"

#include <filesystem>

#include "base/parallel_work.h"

namespace fs = std::filesystem;

namespace morvane {

void RemoveFiles(const std::vector<std::string>& paths) {
  ForEachInParallel(static_cast<int>(paths.size()), [&](int i) {
    // Local to each call, since calls may run at the same time.
    std::error_code ec;
    fs::remove(paths[static_cast<std::size_t>(i)], ec);
  });
}

void RemoveFolderTree(const std::string& folder) {
  std::error_code ec;
  std::vector<std::string> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_directory(ec)) files.push_back(it->path().string());
  }
  RemoveFiles(files);
  fs::remove_all(folder, ec);
}

}  // namespace morvane
