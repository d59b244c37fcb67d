/*
 * Gathers the symbols that toolbar buttons use, with their places in the script, by walking
 * toolbars, blocks and entries in order.
 */
#include "lint/button_uses.h"

#include "lint/finding_places.h"

namespace morvane::lint {

std::vector<ButtonUse> ButtonUses(const ProjectView& project) {
  std::vector<ButtonUse> uses;
  for (const ToolbarView& toolbar : project.toolbars) {
    for (const BlockView& view : toolbar.blocks) {
      const std::vector<ButtonEntry>& entries = view.block.entries;
      // The entry and its line share an index, so the loop stops at the end of the shorter list.
      for (std::size_t i = 0; i < entries.size() && i < view.entryLines.size(); ++i) {
        // A button given by its number has no symbol to check.
        if (entries[i].IsSeparator() || !IsIdentifier(entries[i].Command)) continue;
        uses.push_back({entries[i].Command, toolbar.id,
                        ScriptPlace(project, view.entryLines[i], entries[i].Command)});
      }
    }
  }
  return uses;
}

}  // namespace morvane::lint
