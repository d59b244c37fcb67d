/*
 * Keeps the library root apart from the names entered below it, and builds the folder path and the
 * shown name from both on demand.
 */
#include "library/library_place.h"

#include <filesystem>

#include "base/paths.h"

namespace morvane {

namespace {

// A name that stays in its folder: not "." and no separator in it.
bool IsOneFolderName(const std::string& name) {
  // ".." would pass this test, so Enter has to handle it first.
  return !name.empty() && name != "." && name.find('/') == std::string::npos &&
         name.find(PathSeparator()) == std::string::npos;
}

}  // namespace

LibraryPlace::LibraryPlace(std::string root) : m_root(std::move(root)) {}

std::string LibraryPlace::Folder() const {
  std::string folder = m_root;
  for (const std::string& name : m_entered) folder = FolderPath(JoinPath(folder, name));
  return folder;
}

std::string LibraryPlace::ShownName() const {
  // The root ends in a separator; parent_path drops it, as filename would otherwise be empty.
  std::string name = std::filesystem::path(m_root).parent_path().filename().string();
  for (const std::string& entered : m_entered) name += "/" + entered;
  return name;
}

void LibraryPlace::Enter(const std::string& name) {
  if (name == "..") {
    if (!m_entered.empty()) m_entered.pop_back();
  } else if (IsOneFolderName(name)) {
    m_entered.push_back(name);
  }
}

}  // namespace morvane
