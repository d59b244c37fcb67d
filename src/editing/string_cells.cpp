/*
 * Builds one strings record per list row by looking up the command of the entry at the same index.
 */
#include "editing/string_cells.h"

namespace morvane {

std::vector<ButtonStrings> RowStrings(const Editor& editor) {
  const std::vector<ButtonEntry>& entries = editor.Document().Entries();
  std::vector<ButtonStrings> strings;
  for (int row = 0; row < editor.Rows().Count(); ++row) {
    // The bounds test must come first: rows beyond the entries get empty strings.
    const bool button = row < static_cast<int>(entries.size()) && entries[row].IsButton() &&
                        !entries[row].Command.empty();
    strings.push_back(button ? editor.Document().Strings().Of(entries[row].Command)
                             : ButtonStrings{});
  }
  return strings;
}

}  // namespace morvane
