#include "editing/scan_command.h"

#include <future>

#include "base/reported_reading.h"
#include "base/text_lines.h"
#include "editing/bitmap_save_command.h"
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
  return !editor.Document().IsNew() ||
         editor.Ui().AskYesNo(
             "You are currently working on a new toolbar.\nDo you want really scan resource?",
             MessageKind::Plain);
}

// The strings are read while the strip is cut and its files are written.
std::future<ScannedStrings> ReadStringsAside(const Editor& editor, const ViewedText& script,
                                             const std::string& toolbarId) {
  return std::async(std::launch::async | std::launch::deferred, ReadScannedStrings,
                    editor.Paths().symbolFilePath, std::cref(script.lines),
                    script.text.format.encoding, toolbarId);
}

}  // namespace

bool ScanToolbar(Editor& editor) {
  if (!MayScan(editor)) return false;
  const std::string toolbarId = editor.Window().toolbarIdText;
  editor.Rows().Clear();
  std::string bytes;  // read once for the toolbar and its strings
  const bool read = !toolbarId.empty() && ReadReported(editor.Paths().scriptPath, bytes,
                                                       editor.Ui()) == OpenResult::Opened;
  const ViewedText script = ViewLines(bytes);  // a large script needs no string per line
  std::future<ScannedStrings> strings =
      read ? ReadStringsAside(editor, script, toolbarId) : std::future<ScannedStrings>();
  if (!read || !LoadToolbarBitmap(editor, editor.Paths().scriptPath, script.lines, toolbarId)) {
    // Entries parsed before the failure have no pictures and no rows: nothing of them stays.
    ResetToolbarState(editor, false);
    editor.Ui().Message(MessageKind::Warning, "Cannot scan resource file");
    return false;
  }
  editor.Window().depthSelection =
      static_cast<int>(DepthChoiceOf(editor.Document().Strip().format));
  LoadToolbarStrings(editor, strings.get());
  RefreshViews(editor);
  MarkToolbarSaved(editor);
  return true;
}

}  // namespace morvane
