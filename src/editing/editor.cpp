#include "editing/editor.h"

#include <utility>

namespace morvane {

Editor::Editor(Ui& ui, SettingsStore& settings, RecentFileList& recentFiles, std::string dataFolder)
    : m_ui(ui),
      m_settings(settings),
      m_recentFiles(recentFiles),
      m_dataFolder(std::move(dataFolder)) {}

ToolbarResource LoadedToolbar(const Editor& editor) {
  return {editor.m_bitmapId,    editor.m_bitmapPath,   editor.m_toolbarId,
          editor.m_buttonWidth, editor.m_buttonHeight, editor.m_buttons};
}

void ResetToolbarState(Editor& editor, bool emptyToolbarIds) {
  editor.m_isNewToolbar = 0;
  editor.m_images.reset();
  editor.m_cutMaskColours.clear();
  editor.m_cutPictures.clear();
  editor.m_stripFormat = {};
  editor.m_extraCells = {};
  editor.m_rows.Clear();
  editor.m_preview = PreviewState{};
  editor.m_currentToolbar.clear();
  editor.m_chosenOutputPaths.clear();
  if (emptyToolbarIds) {
    editor.m_window.toolbarIds.clear();
    editor.m_window.toolbarIdText.clear();
  }
  editor.m_buttons.clear();
  editor.m_strings = {};
  editor.m_toolbarId.clear();
  editor.m_buttonWidth = editor.m_buttonHeight = 0;
  editor.m_scriptDialect = ScriptDialect::Current;
  editor.m_bitmapId.clear();
  editor.m_bitmapPath.clear();
  editor.m_history.Restart({});
}

}  // namespace morvane
