#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/button_entry.h"
#include "base/recent_file_list.h"
#include "base/settings_store.h"
#include "base/toolbar_resource.h"
#include "base/ui.h"
#include "editing/button_rows.h"
#include "editing/preview_state.h"
#include "editing/window_state.h"
#include "imagekit/image_list.h"
#include "library/library_list_fill.h"
#include "library/library_rows.h"

namespace morvane {

// The lists a drag can start in or pass over.
enum class ListControl { None, Buttons, Library, LibraryWindow };

// The main window's editing state: the open script, the loaded toolbar and its entries, the
// output paths, the copies of the settings and the drag state. The window owns one and draws it.
class Editor {
 public:
  Editor(Ui& ui, SettingsStore& settings, RecentFileList& recentFiles, std::string dataFolder);

  Ui& m_ui;
  SettingsStore& m_settings;
  RecentFileList& m_recentFiles;
  const std::string m_dataFolder;  // with trailing separator

  std::string m_bitmapId;
  std::string m_bitmapPath;
  std::string m_toolbarId;
  int m_buttonWidth = 0;
  int m_buttonHeight = 0;
  int m_scriptDialect = 0;  // 0 = current dialect, 1 = the older one with DISCARDABLE
  std::vector<ButtonEntry> m_buttons;
  std::optional<imagekit::ImageList> m_images;  // none until a toolbar is loaded or started
  // The transparent colour of the strip each per-button file was cut from: such a file keeps it,
  // whatever its own corner pixel holds.
  std::map<std::string, imagekit::Rgb> m_cutMaskColours;
  imagekit::ImageList m_libraryImages{kMinThumbnailSide, kMinThumbnailSide};  // library thumbnails
  // Shared with library fills that may still run on other threads.
  std::shared_ptr<ThumbnailCache> m_thumbnailCache = std::make_shared<ThumbnailCache>();

  const std::string m_symbolFileName = "resource.h";
  std::string m_tempFolder;
  std::string m_libraryFolder;
  std::string m_scriptPath;
  std::string m_imageListPath;  // the bitmap opened in image-list mode
  std::string m_currentToolbar;
  std::string m_symbolFilePath;
  std::string m_grayedBitmapPath;
  std::string m_trueColorBitmapPath;
  std::string m_hotBitmapPath;

  int m_replaceOriginal = 1;
  int m_autoResize = 0;
  int m_isDragging = 0;
  int m_isNewToolbar = 0;
  int m_dropItem = -1;
  int m_dragItem = -1;
  ListControl m_dragSourceList = ListControl::None;
  ListControl m_dropTargetList = ListControl::None;
  int m_openMode = 0;  // 0 = a resource script (or nothing) is open, 1 = an image-list bitmap

  WindowState m_window;
  ButtonRows m_rows;
  LibraryRows m_libraryRows;
  PreviewState m_preview;
};

// The loaded or new toolbar as a script would hold it.
ToolbarResource LoadedToolbar(const Editor& editor);

// Forgets the loaded toolbar; the toolbar-ID list is emptied when asked.
void ResetToolbarState(Editor& editor, bool emptyToolbarIds);

}  // namespace morvane
