#include "editing/scan_command.h"

#include "editing/toolbar_loading.h"
#include "editing/toolbar_strings.h"
#include "editing/view_refresh.h"

namespace morvane {

bool ScanToolbar(Editor& editor) {
  if (editor.m_isNewToolbar &&
      !editor.m_ui.AskYesNo(
          "You are currently working on a new toolbar.\nDo you want really scan resource?",
          MessageKind::Plain)) {
    return false;
  }
  const std::string toolbarId = editor.m_window.toolbarIdText;
  editor.m_rows.Clear();
  if (!LoadToolbarBitmap(editor, editor.m_scriptPath, toolbarId)) {
    editor.m_ui.Message(MessageKind::Warning, "Cannot scan resource file");
    return false;
  }
  editor.m_currentToolbar = toolbarId;
  LoadToolbarStrings(editor);
  RefreshViews(editor);
  return true;
}

}  // namespace morvane
