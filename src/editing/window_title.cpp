/*
 * Builds the title afresh from the editor's state on each call, so no stored title can go stale.
 */
#include "editing/window_title.h"

#include "editing/modified_mark.h"

namespace morvane {

std::string WindowTitle(const Editor& editor) {
  std::string title = editor.m_window.caption;
  if (!editor.m_toolbarId.empty()) title += " [" + editor.m_toolbarId + "]";
  if (IsToolbarModified(editor)) title += " *";
  return title;
}

}  // namespace morvane
