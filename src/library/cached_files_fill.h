#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/file_stamp.h"
#include "base/parallel_work.h"
#include "base/paths.h"
#include "library/fill_control.h"
#include "library/library_folder.h"
#include "library/stamped_cache.h"

namespace morvane {

// make(name) for each file of the folder (with trailing separator), on a few threads, taken from
// the cache where it holds the file unchanged (under the file's path and variant, which names
// how the value was made). The values stand in the order of names; nothing when cancelled.
template <typename Value, typename Make>
std::optional<std::vector<Value>> MakeForEachFile(const std::string& folder,
                                                  const std::vector<std::string>& names,
                                                  const std::string& variant,
                                                  StampedCache<Value>& cache,
                                                  const FillControl& control, Make make) {
  std::vector<Value> made(names.size());
  FillProgress progress(control, static_cast<int>(names.size()));
  ForEachInParallel(static_cast<int>(names.size()), [&](int i) {
    if (control.Cancelled()) return;
    const std::string& name = names[static_cast<std::size_t>(i)];
    const std::string path = JoinPath(folder, name);
    made[static_cast<std::size_t>(i)] =
        CachedOrMade(cache, path + '|' + variant, StampOf(path), [&] { return make(name); });
    progress.ItemDone();
  });
  if (control.Cancelled()) return std::nullopt;
  return made;
}

}  // namespace morvane
