#pragma once

#include <string>
#include <vector>

#include "base/settings_store.h"

namespace morvane {

// The recently opened scripts, most recent first, in a fixed number of slots, kept in the
// settings store's "Recent File List" section as File1, File2, ...
class RecentFileList {
 public:
  explicit RecentFileList(int slots);

  void Load(const SettingsStore& store);
  void Save(SettingsStore& store) const;

  // Puts the path at the top; an equal path already listed moves up, a full list drops its last.
  void Add(const std::string& path);

  int Slots() const { return m_slots; }
  // The path in a slot, empty for an empty slot or one past the list.
  std::string Path(int slot) const;
  // The menu text of a slot: the file name when it lies in the current folder (which ends with a
  // separator), else the path shortened to a readable length; empty for an empty slot.
  std::string DisplayName(int slot, const std::string& currentFolder) const;

 private:
  int m_slots;
  std::vector<std::string> m_paths;
};

}  // namespace morvane
