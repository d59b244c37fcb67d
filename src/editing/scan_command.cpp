#include "editing/scan_command.h"

#include <future>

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

// The strings are read while the strip is cut and its files are written.
std::future<ScannedStrings> ReadStringsAside(const Editor& editor, const TextReader& script,
                                             const std::string& toolbarId) {
  return std::async(std::launch::async | std::launch::deferred, ReadScannedStrings,
                    editor.m_symbolFilePath, std::cref(script.Lines()), script.Format().encoding,
                    toolbarId);
}

}  // namespace

bool ScanToolbar(Editor& editor) {
  if (!MayScan(editor)) return false;
  const std::string toolbarId = editor.m_window.toolbarIdText;
  editor.m_rows.Clear();
  TextReader script;  // read once for the toolbar and its strings
  const bool read = !toolbarId.empty() &&
                    OpenReported(script, editor.m_scriptPath, editor.m_ui) == OpenResult::Opened;
  std::future<ScannedStrings> strings =
      read ? ReadStringsAside(editor, script, toolbarId) : std::future<ScannedStrings>();
  if (!read || !LoadToolbarBitmap(editor, editor.m_scriptPath, script.Lines(), toolbarId)) {
    // Entries parsed before the failure have no pictures and no rows: nothing of them stays.
    ResetToolbarState(editor, false);
    editor.m_ui.Message(MessageKind::Warning, "Cannot scan resource file");
    return false;
  }
  editor.m_currentToolbar = toolbarId;
  LoadToolbarStrings(editor, strings.get());
  RefreshViews(editor);
  MarkToolbarSaved(editor);
  return true;
}

}  // namespace morvane
