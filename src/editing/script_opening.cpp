#include "editing/script_opening.h"

#include <optional>

#include "base/paths.h"
#include "editing/generate_recovery.h"
#include "rcread/toolbar_discovery.h"

namespace morvane {

namespace {

constexpr char kSymbolFileName[] = "resource.h";

void FindSymbolFile(Editor& editor, const std::string& scriptPath) {
  editor.m_symbolFilePath = SymbolFilePathOf(scriptPath);
  editor.m_symbolFileName = FileNameOf(editor.m_symbolFilePath);
}

void ListToolbars(Editor& editor, ToolbarListing listing) {
  if (listing == ToolbarListing::Skipped) {
    if (!IsExistingFile(editor.m_scriptPath)) {
      editor.m_ui.Message(MessageKind::Error, kScriptNotOpenedMessage);
    }
    return;
  }
  std::vector<std::string> ids;
  if (FindToolbarIds(editor.m_symbolFilePath, editor.m_scriptPath, ids, editor.m_ui)) {
    editor.m_window.toolbarIds = ids;
  }
}

void OpenScript(Editor& editor, const std::string& path, const PathParts& parts,
                ToolbarListing listing, InterruptedGenerates journal) {
  editor.m_window.caption = parts.title + parts.extension;
  editor.m_scriptPath = path;
  FindSymbolFile(editor, path);
  editor.m_openMode = 0;
  if (journal == InterruptedGenerates::Recovered) {
    RecoverOnOpen(editor.m_ui, editor.m_dataFolder, path);
  }
  ListToolbars(editor, listing);
  editor.m_recentFiles.Add(path);
}

// Scan and the size fields as the open mode wants them, however the document was opened.
void ShowOpenMode(Editor& editor) {
  WindowState& window = editor.m_window;
  const bool script = editor.m_openMode == 0;
  if (script) {
    window.rxText = std::to_string(editor.m_buttonWidth);
    window.ryText = std::to_string(editor.m_buttonHeight);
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
    const std::optional<std::string> chosen = editor.m_ui.ChooseOpenFile(kOpenFilter, "*.rc");
    if (!chosen) return false;
    path = *chosen;
  }
  ResetToolbarState(editor, true);
  const PathParts parts = SplitPath(path);
  if (EqualsIgnoringCase(parts.extension, ".rc")) {
    OpenScript(editor, path, parts, listing, journal);
  } else {
    editor.m_window.caption = parts.title + parts.extension;
    editor.m_imageListPath = path;
    editor.m_openMode = 1;
  }
  ShowOpenMode(editor);
  return true;
}

OpenOutcome OpenCommand(Editor& editor, const std::string& path) {
  if (!OpenDocument(editor, path)) return OpenOutcome::Cancelled;
  return editor.m_openMode == 0 ? OpenOutcome::ScriptOpened : OpenOutcome::BitmapOpened;
}

void OpenRecentFile(Editor& editor, int slot) {
  OpenDocument(editor, editor.m_recentFiles.Path(slot));
}

}  // namespace morvane
