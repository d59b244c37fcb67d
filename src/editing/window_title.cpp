/*
 * Builds the title from the caption, the toolbar ID if there is one, and the modified mark.
 */
#include "editing/window_title.h"

#include "editing/modified_mark.h"

namespace morvane {

std::string WindowTitle(const Editor& editor) {
  std::string title = editor.Window().caption;
  const std::string& toolbarId = editor.Document().ToolbarId();
  if (!toolbarId.empty()) title += " [" + toolbarId + "]";
  if (IsToolbarModified(editor)) title += " *";
  return title;
}

}  // namespace morvane
