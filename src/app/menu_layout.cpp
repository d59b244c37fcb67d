/*
 * Holds the texts, order and command numbers of the menus and the main toolbar as tables, apart
 * from the widgets that show them. Item, Menu and kSeparator build the three kinds of entry that
 * MenuEntry tells apart by its text and items. Each table is built at the first call and lives
 * until the program ends, so callers may keep the reference.
 */
#include "app/menu_layout.h"

#include <utility>

#include "app/command_ids.h"

namespace morvane {

namespace {

MenuEntry Item(const char* text, int command, bool greyed = false) {
  return {text, command, greyed, {}};
}
// The items must not be empty: IsSubMenu would then be false, and the entry would pass for a
// command numbered 0.
MenuEntry Menu(const char* text, std::vector<MenuEntry> items) {
  return {text, 0, false, std::move(items)};
}
const MenuEntry kSeparator{"", 0, false, {}};

}  // namespace

const std::vector<MenuEntry>& MainMenu() {
  // The two separators in a row under File are meant for the recent-file menu. Counting from 0
  // they stand at 3 and 4; inserting at kRecentFileMenuPosition, 4, pushes the second to 5 and
  // Exit to 6. An entry added or removed before them must change that constant too.
  static const std::vector<MenuEntry> menus{
      Menu("&File", {Item("&New", kCommandNew), Item("&Open", kCommandOpen),
                     Item("&Save Bitmap", kCommandSaveBitmap), kSeparator, kSeparator,
                     Item("Exit", kCommandExit)}),
      Menu("&Edit", {Item("&Undo", kCommandUndo), Item("&Redo", kCommandRedo), kSeparator,
                     Item("Insert se&parator", kCommandInsertSeparator)}),
      Menu("&Image",
           {Item("&Resize", kCommandResizeImage), Item("R&otate", kCommandRotateImage, true),
            Item("&Edit picture\u2026", kCommandEditPicture)}),
      Menu("&Tools", {Menu("Toolbar", {Item("&Generate", kCommandGenerate),
                                       Item("Copy to clipboard", kCommandCopyToClipboard),
                                       Item("Merge IDs", kCommandMergeIds)}),
                      Item("&Library window", kControlLibraryWindow), kSeparator,
                      Item("&Options", kCommandOptions)}),
      Menu("&About", {Item("&Help", kCommandHelp), Item("&About", kCommandAbout), kSeparator,
                      Item("&Check for Updates", kCommandCheckForUpdates)}),
  };
  return menus;
}

const std::vector<MenuEntry>& ContextMenu() {
  // Entries that also stand in the menu bar, such as Insert separator, carry the same number there
  // and so reach the same handler.
  static const std::vector<MenuEntry> items{
      Item("&Add new", kCommandAddNew),
      Item("&Insert new", kCommandInsertNew),
      Item("Insert se&parator", kCommandInsertSeparator),
      Item("&Delete", kCommandDeleteEntry),
      kSeparator,
      Item("&Edit picture\u2026", kCommandEditPicture),
      Menu("Edit image",
           {Item("Resize", kCommandResizeSelected), Item("Rotate ", kCommandRotateSelected, true)}),
      Item("&Save image in library", kCommandSaveInLibrary),
  };
  return items;
}

const std::vector<int>& MainToolbarCommands() {
  static const std::vector<int> commands{kCommandNew,         kCommandOpen,
                                         kCommandSaveBitmap,  0,
                                         kCommandResizeImage, kCommandRotateImage,
                                         kCommandGenerate,    0,
                                         kCommandOptions,     0,
                                         kCommandExit};
  return commands;
}

}  // namespace morvane
