#include "editing/write_scope.h"

#include <utility>
#include <vector>

#include "base/paths.h"
#include "base/resolved_path.h"

namespace morvane {

namespace {

bool IsOutsideProject(const Editor& editor, const std::string& path) {
  if (path.empty() || editor.m_chosenOutputPaths.count(path)) return false;
  return !IsInsideFolder(path, FolderOfFile(editor.m_scriptPath)) &&
         !IsInsideFolder(path, editor.m_tempFolder);
}

// The strip and the variants whose boxes are checked.
std::vector<std::string> OutsidePaths(const Editor& editor) {
  const WindowState& window = editor.m_window;
  std::vector<std::string> outside;
  for (const auto& [wanted, path] : {std::pair{true, &editor.m_bitmapPath},
                                     std::pair{window.trueColour, &editor.m_trueColorBitmapPath},
                                     std::pair{window.grayed, &editor.m_grayedBitmapPath},
                                     std::pair{window.hot, &editor.m_hotBitmapPath}}) {
    if (wanted && IsOutsideProject(editor, *path)) outside.push_back(*path);
  }
  return outside;
}

std::string OutsideText(const Editor& editor, const std::vector<std::string>& outside) {
  std::string text = "These bitmap files lie outside the project folder " +
                     FolderOfFile(editor.m_scriptPath) + ":";
  for (const std::string& path : outside) text += "\n" + path;
  return text;
}

}  // namespace

bool IsInsideFolder(const std::string& path, const std::string& folder) {
  return IsInFolderTree(path, folder);
}

bool ConfirmWriteScope(Editor& editor) {
  const std::vector<std::string> outside = OutsidePaths(editor);
  if (outside.empty() || editor.m_outsideWrites == OutsideWrites::Allow) return true;
  const std::string text = OutsideText(editor, outside);
  if (editor.m_outsideWrites == OutsideWrites::Ask) {
    return editor.m_ui.AskYesNo(text + "\nDo you want to write them anyway?", MessageKind::Warning,
                                false);
  }
  editor.m_ui.Message(MessageKind::Error, text + "\nNothing was written.");
  return false;
}

}  // namespace morvane
