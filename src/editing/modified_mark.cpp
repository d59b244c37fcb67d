/*
 * Compares the entries with a saved snapshot, so edits that cancel out leave the toolbar
 * unmodified.
 */
#include "editing/modified_mark.h"

namespace morvane {

void MarkToolbarSaved(Editor& editor) {
  editor.History().MarkSaved({editor.Document().Buttons(), {}});
}

bool IsToolbarModified(const Editor& editor) {
  return !SameToolbar({editor.Document().Buttons(), {}}, editor.History().Saved());
}

}  // namespace morvane
