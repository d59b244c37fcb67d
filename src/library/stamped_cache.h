#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/file_stamp.h"

namespace morvane {

// What was made from files, kept for the session: a value is found again only while its file
// still has the stamp it had when the value was made. Any thread may use it.
template <typename Value>
class StampedCache {
 public:
  std::optional<Value> Find(const std::string& key, const FileStamp& stamp) const {
    const std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(key);
    if (it == m_entries.end() || !(it->second.first == stamp)) return std::nullopt;
    return it->second.second;
  }

  void Store(const std::string& key, const FileStamp& stamp, Value value) {
    const std::lock_guard lock(m_mutex);
    m_entries.insert_or_assign(key, std::pair{stamp, std::move(value)});
  }

  std::size_t Size() const {
    const std::lock_guard lock(m_mutex);
    return m_entries.size();
  }

 private:
  mutable std::mutex m_mutex;
  std::unordered_map<std::string, std::pair<FileStamp, Value>> m_entries;
};

// The cached value of a file, or the one made now, kept when the file has a stamp. A value that
// says the file could not be read is kept like any other, so an unchanged file is read once.
template <typename Value, typename Make>
Value CachedOrMade(StampedCache<Value>& cache, const std::string& key,
                   const std::optional<FileStamp>& stamp, Make make) {
  if (stamp) {
    if (auto found = cache.Find(key, *stamp)) return std::move(*found);
  }
  Value made = make();
  if (stamp) cache.Store(key, *stamp, made);
  return made;
}

}  // namespace morvane
