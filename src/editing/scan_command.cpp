#include "/tmp/phase.h"
#include "editing/scan_command.h"

#include "base/reported_reading.h"
#include "editing/modified_mark.h"
#include "editing/toolbar_loading.h"
#include "editing/toolbar_strings.h"
#include "editing/unsaved_changes.h"
#include "editing/view_refresh.h"

namespace morvane {

namespace {

// Changes are dealt with first; an unchanged new toolbar still asks before it goes.
bool MayScan(Editor& editor) {
  if (IsToolbarModified(editor)) return ResolveUnsavedToolbar(editor);
  return !editor.m_isNewToolbar ||
         editor.m_ui.AskYesNo(
             "You are currently working on a new toolbar.\nDo you want really scan resource?",
             MessageKind::Plain);
}

}  // namespace

bool ScanToolbar(Editor& editor) {
  if (!MayScan(editor)) return false;
  const std::string toolbarId = editor.m_window.toolbarIdText;
  editor.m_rows.Clear();
  // Read once for the toolbar and its strings.
  TextReader script;
  Phase("open");
  const bool read = !toolbarId.empty() &&
                    OpenReported(script, editor.m_scriptPath, editor.m_ui) == OpenResult::Opened;
  Phase("read script");
  if (!read || !LoadToolbarBitmap(editor, editor.m_scriptPath, script.Lines(), toolbarId)) {
    // Entries parsed before the failure have no pictures and no rows: nothing of them stays.
    ResetToolbarState(editor, false);
    editor.m_ui.Message(MessageKind::Warning, "Cannot scan resource file");
    return false;
  }
  Phase("load bitmap+files");
  editor.m_currentToolbar = toolbarId;
  LoadToolbarStrings(editor, script.Lines(), script.Format().encoding);
  Phase("strings");
  RefreshViews(editor);
  Phase("refresh");
  MarkToolbarSaved(editor);
  return true;
}

}  // namespace morvane
