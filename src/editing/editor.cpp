/*
 * Sets up the editor around services it only refers to, which must outlive it, and empties its
 * toolbar state between toolbars.
 */
#include "editing/editor.h"

#include <utility>

namespace morvane {

Editor::Editor(morvane::Ui& ui, SettingsStore& settings, RecentFileList& recentFiles,
               std::string dataFolder)
    : m_ui(ui),
      m_settings(settings),
      m_recentFiles(recentFiles),
      m_dataFolder(std::move(dataFolder)) {}

ToolbarResource LoadedToolbar(const Editor& editor) {
  return ResourceOf(editor.Document(), editor.Paths().bitmapPath);
}

void ResetToolbarState(Editor& editor, bool emptyToolbarIds) {
  editor.Document() = {};
  editor.Images().reset();
  editor.CutFiles() = {};
  editor.Rows().Clear();
  editor.Preview() = PreviewState{};
  // The script's and the header's paths stay, so the project remains open.
  editor.Paths().bitmapPath.clear();
  editor.Paths().chosenOutputPaths.clear();
  if (emptyToolbarIds) {
    editor.Window().toolbarIds.clear();
    editor.Window().toolbarIdText.clear();
  }
  // Raises the generation too, with an empty toolbar as the saved one.
  editor.History().Restart({});
}

}  // namespace morvane
