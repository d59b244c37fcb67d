#pragma once

#include <optional>
#include <string>

#include "base/recent_file_list.h"
#include "base/settings_store.h"
#include "base/toolbar_resource.h"
#include "base/ui.h"
#include "base/work_folder.h"
#include "editing/button_rows.h"
#include "editing/cut_button_files.h"
#include "editing/drag_state.h"
#include "editing/edit_history.h"
#include "editing/editor_options.h"
#include "editing/library_view.h"
#include "editing/preview_state.h"
#include "editing/window_state.h"
#include "imagekit/image_list.h"
#include "model/project_paths.h"
#include "model/toolbar_document.h"

namespace morvane {

// What is open: a resource script (or nothing), or a bitmap to make a toolbar of.
enum class OpenMode { Script, ImageList };

// The main window's editing state around one toolbar document: the project's paths, the views of
// the toolbar (image list, rows, preview, the window's fields), the library list, the drag, the
// history and the copies of the settings. The window owns one and draws it.
class Editor {
 public:
  Editor(morvane::Ui& ui, SettingsStore& settings, RecentFileList& recentFiles,
         std::string dataFolder);

  morvane::Ui& Ui() const { return m_ui; }
  SettingsStore& Settings() const { return m_settings; }
  RecentFileList& RecentFiles() const { return m_recentFiles; }
  const std::string& DataFolder() const { return m_dataFolder; }  // with trailing separator
  // The folder, inside the temp folder, where the editor writes its files (see WorkFolders); made
  // on first use, removed with the editor.
  std::string WorkFolder() const { return m_workFolders.In(m_paths.tempFolder); }

  ToolbarDocument& Document() { return m_document; }
  const ToolbarDocument& Document() const { return m_document; }
  ProjectPaths& Paths() { return m_paths; }
  const ProjectPaths& Paths() const { return m_paths; }
  OpenMode Mode() const { return m_openMode; }
  void SetMode(OpenMode mode) { m_openMode = mode; }
  EditorOptions& Options() { return m_options; }
  const EditorOptions& Options() const { return m_options; }

  // One picture per button, none until a toolbar is loaded or started.
  std::optional<imagekit::ImageList>& Images() { return m_images; }
  const std::optional<imagekit::ImageList>& Images() const { return m_images; }
  CutButtonFiles& CutFiles() { return m_cutFiles; }
  const CutButtonFiles& CutFiles() const { return m_cutFiles; }
  ButtonRows& Rows() { return m_rows; }
  const ButtonRows& Rows() const { return m_rows; }
  PreviewState& Preview() { return m_preview; }
  const PreviewState& Preview() const { return m_preview; }
  WindowState& Window() { return m_window; }
  const WindowState& Window() const { return m_window; }
  EditHistory& History() { return m_history; }
  const EditHistory& History() const { return m_history; }
  LibraryView& Library() { return m_library; }
  const LibraryView& Library() const { return m_library; }
  DragState& Drag() { return m_drag; }
  const DragState& Drag() const { return m_drag; }

 private:
  morvane::Ui& m_ui;
  SettingsStore& m_settings;
  RecentFileList& m_recentFiles;
  const std::string m_dataFolder;
  mutable WorkFolders m_workFolders;  // made by functions that only read the editor too

  ToolbarDocument m_document;
  ProjectPaths m_paths;
  OpenMode m_openMode = OpenMode::Script;
  EditorOptions m_options;

  std::optional<imagekit::ImageList> m_images;
  CutButtonFiles m_cutFiles;
  ButtonRows m_rows;
  PreviewState m_preview;
  WindowState m_window;
  EditHistory m_history;
  LibraryView m_library;
  DragState m_drag;
};

// The loaded or new toolbar as a script would hold it.
ToolbarResource LoadedToolbar(const Editor& editor);

// Forgets the loaded toolbar, its history and every view of it (rows, preview toolbar, strip
// preview); the toolbar-ID list is emptied when asked.
void ResetToolbarState(Editor& editor, bool emptyToolbarIds);

}  // namespace morvane
