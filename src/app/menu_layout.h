#pragma once

#include <string>
#include <vector>

namespace morvane {

// One item of a menu: a command, a separator (no text, no command) or a sub-menu (items).
struct MenuEntry {
  std::string text;
  int command = 0;
  bool greyed = false;
  std::vector<MenuEntry> items;

  bool IsSeparator() const { return text.empty() && items.empty(); }
  bool IsSubMenu() const { return !items.empty(); }
};

inline constexpr char kRecentFileMenuText[] = "Recent File";
// Where the recent-file sub-menu goes in the "&File" menu: between its two separators.
inline constexpr int kRecentFileMenuPosition = 4;

// The menu bar's menus, in order.
const std::vector<MenuEntry>& MainMenu();
// The items of the buttons list's context menu.
const std::vector<MenuEntry>& ContextMenu();
// The main toolbar's buttons in order; 0 marks a separator.
const std::vector<int>& MainToolbarCommands();

}  // namespace morvane
