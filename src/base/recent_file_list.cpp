/*
 * Keeps a list of paths between a menu and the settings store. Load replaces the list with the
 * stored one, Add changes it in memory, and only Save writes it back. Slots past the end of the
 * list read as empty through Path, which Save and DisplayName rely on.
 */
#include "base/recent_file_list.h"

#include <algorithm>

#include "base/paths.h"

namespace morvane {

namespace {

constexpr char kSection[] = "Recent File List";
constexpr std::size_t kMaxDisplayLength = 40;

std::string SlotKey(int slot) {
  return "File" + std::to_string(slot + 1);
}

// Keeps the start of the path and its file name, dropping folders in between.
std::string Abbreviate(const std::string& path) {
  if (path.size() <= kMaxDisplayLength) return path;
  const std::string name = FileNameOf(path);
  // Leading separators are skipped first, so "\\srv\share\a.rc" keeps "\\srv\" as its start, not a
  // bare separator.
  const auto rootEnd = path.find_first_of("\\/", path.find_first_not_of("\\/"));
  const std::string root = rootEnd == std::string::npos ? "" : path.substr(0, rootEnd + 1);
  const std::string shortened = root + "..." + PathSeparator() + name;
  // A long file name can make the short form no shorter; the path is then shown whole, even above
  // the limit.
  return shortened.size() < path.size() ? shortened : path;
}

}  // namespace

RecentFileList::RecentFileList(int slots) : m_slots(std::max(0, slots)) {}

void RecentFileList::Load(const SettingsStore& store) {
  m_paths.clear();
  for (int slot = 0; slot < m_slots; ++slot) {
    const std::string path = store.GetString(kSection, SlotKey(slot), "");
    // Gaps close up: with only File1 and File3 stored, the paths land in slots 0 and 1.
    if (!path.empty()) m_paths.push_back(path);
  }
}

void RecentFileList::Save(SettingsStore& store) const {
  for (int slot = 0; slot < m_slots; ++slot) {
    const std::string path = Path(slot);
    if (path.empty()) {
      // Without this, a key stored earlier for a slot now empty would come back at the next Load.
      store.Remove(kSection, SlotKey(slot));
    } else {
      store.WriteString(kSection, SlotKey(slot), path);
    }
  }
}

void RecentFileList::Add(const std::string& path) {
  if (m_slots == 0) return;
  std::erase(m_paths, path);
  m_paths.insert(m_paths.begin(), path);
  if (m_paths.size() > static_cast<std::size_t>(m_slots)) m_paths.resize(m_slots);
}

std::string RecentFileList::Path(int slot) const {
  return slot >= 0 && static_cast<std::size_t>(slot) < m_paths.size() ? m_paths[slot] : "";
}

std::string RecentFileList::DisplayName(int slot, const std::string& currentFolder) const {
  const std::string path = Path(slot);
  if (path.empty()) return "";
  if (SplitPath(path).folder == currentFolder) return FileNameOf(path);
  return Abbreviate(path);
}

}  // namespace morvane
