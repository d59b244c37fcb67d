#pragma once

#include <string>
#include <vector>

namespace morvane {

// Where the library window stands within the library: its folder and the sub-folders entered
// from there. It never leaves the library: ".." goes up one sub-folder, not above the library.
class LibraryPlace {
 public:
  // root: the library folder, with trailing separator.
  explicit LibraryPlace(std::string root = {});

  const std::string& Root() const { return m_root; }
  // The folder shown, with trailing separator.
  std::string Folder() const;
  bool IsRoot() const { return m_entered.empty(); }
  // The folder shown, as the library's name and the sub-folders entered ("imgLib/icons").
  std::string ShownName() const;

  // A sub-folder's name from the folder's listing, or ".." for one up.
  void Enter(const std::string& name);

 private:
  std::string m_root;
  std::vector<std::string> m_entered;
};

}  // namespace morvane
