/*
 * Opens a script or a bitmap into the editor and sets the window to suit. OpenDocument resets the
 * toolbar state, then branches on the extension: a script has its paths filled in before recovery
 * and listing use them, while any other file sets the image-list path. Both branches set the mode,
 * which the size fields and Scan button are then derived from, so that step comes last.
 */
#include "editing/script_opening.h"

#include <optional>

#include "base/paths.h"
#include "editing/generate_recovery.h"
#include "rcread/toolbar_discovery.h"

namespace morvane {

namespace {

constexpr char kSymbolFileName[] = "resource.h";

void FindSymbolFile(Editor& editor, const std::string& scriptPath) {
  editor.Paths().symbolFilePath = SymbolFilePathOf(scriptPath);
  editor.Paths().symbolFileName = FileNameOf(editor.Paths().symbolFilePath);
}

void ListToolbars(Editor& editor, ToolbarListing listing) {
  if (listing == ToolbarListing::Skipped) {
    // No toolbar search runs in this case, so a missing script is reported here.
    if (!IsExistingFile(editor.Paths().scriptPath)) {
      editor.Ui().Message(MessageKind::Error, kScriptNotOpenedMessage);
    }
    return;
  }
  std::vector<std::string> ids;
  // The window's list is assigned only when the search succeeds.
  if (FindToolbarIds(editor.Paths().symbolFilePath, editor.Paths().scriptPath, ids, editor.Ui())) {
    editor.Window().toolbarIds = ids;
  }
}

void OpenScript(Editor& editor, const std::string& path, const PathParts& parts,
                ToolbarListing listing, InterruptedGenerates journal) {
  editor.Window().caption = parts.title + parts.extension;
  editor.Paths().scriptPath = path;
  FindSymbolFile(editor, path);
  editor.SetMode(OpenMode::Script);
  // Recovery can still change the project's files, so it runs before the listing reads them.
  if (journal == InterruptedGenerates::Recovered) {
    RecoverOnOpen(editor.Ui(), editor.DataFolder(), path);
  }
  ListToolbars(editor, listing);
  editor.RecentFiles().Add(path);
}

// Scan and the size fields as the open mode wants them, however the document was opened.
void ShowOpenMode(Editor& editor) {
  WindowState& window = editor.Window();
  const bool script = editor.Mode() == OpenMode::Script;
  if (script) {
    window.rxText = std::to_string(editor.Document().ButtonWidth());
    window.ryText = std::to_string(editor.Document().ButtonHeight());
  }
  window.scanEnabled = script;
  window.sizeFieldsEnabled = !script;
}

}  // namespace

std::string SymbolFilePathOf(const std::string& scriptPath) {
  return ResolveIgnoringCase(JoinPath(FolderOfFile(scriptPath), kSymbolFileName));
}

bool OpenDocument(Editor& editor, std::string path, ToolbarListing listing,
                  InterruptedGenerates journal) {
  if (path.empty()) {
    const std::optional<std::string> chosen = editor.Ui().ChooseOpenFile(kOpenFilter, "*.rc");
    if (!chosen) return false;
    path = *chosen;
  }
  // The reset waits until a path is known, so cancelling the file dialog leaves the current
  // toolbar as it was.
  ResetToolbarState(editor, true);
  const PathParts parts = SplitPath(path);
  // The extension is compared with its dot and without regard to case, so "APP.RC" opens as a
  // script.
  if (EqualsIgnoringCase(parts.extension, ".rc")) {
    OpenScript(editor, path, parts, listing, journal);
  } else {
    editor.Window().caption = parts.title + parts.extension;
    editor.Paths().imageListPath = path;
    editor.SetMode(OpenMode::ImageList);
  }
  ShowOpenMode(editor);
  return true;
}

OpenOutcome OpenCommand(Editor& editor, const std::string& path) {
  if (!OpenDocument(editor, path)) return OpenOutcome::Cancelled;
  return editor.Mode() == OpenMode::Script ? OpenOutcome::ScriptOpened : OpenOutcome::BitmapOpened;
}

void OpenRecentFile(Editor& editor, int slot) {
  // An empty path from the slot would bring up the file dialog.
  OpenDocument(editor, editor.RecentFiles().Path(slot));
}

}  // namespace morvane
