/*
 * Tells whether the toolbar has changed by comparing its entries and strings with the state the
 * history holds as saved.
 */
#include "editing/modified_mark.h"

namespace morvane {

void MarkToolbarSaved(Editor& editor) {
  editor.m_history.MarkSaved({editor.m_buttons, {}, editor.m_strings});
}

bool IsToolbarModified(const Editor& editor) {
  return !SameToolbar({editor.m_buttons, {}, editor.m_strings}, editor.m_history.Saved());
}

}  // namespace morvane
