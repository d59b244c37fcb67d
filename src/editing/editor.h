#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/button_entry.h"
#include "base/file_stamp.h"
#include "base/recent_file_list.h"
#include "base/settings_store.h"
#include "base/toolbar_resource.h"
#include "base/ui.h"
#include "base/work_folder.h"
#include "bitmaps/strip_format.h"
#include "editing/button_rows.h"
#include "model/command_strings.h"
#include "editing/edit_history.h"
#include "editing/preview_state.h"
#include "editing/window_state.h"
#include "imagekit/image_list.h"
#include "library/library_list_fill.h"
#include "library/library_rows.h"

namespace morvane {

// A picture as a file held it when the file had the stamp.
struct StampedPicture {
  FileStamp stamp;
  imagekit::Picture picture;
};

// The lists a drag can start in or pass over.
enum class ListControl { None, Buttons, Library, LibraryWindow };

// What Generate does with a strip path from the script that leads outside the project: ask the
// person (the window), refuse (the command line), or write it (the command line's --allow-outside).
enum class OutsideWrites { Ask, Refuse, Allow };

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
  ScriptDialect m_scriptDialect = ScriptDialect::Current;
  std::vector<ButtonEntry> m_buttons;
  CommandStrings m_strings;  // the prompts and tooltips of the commands, read at Scan and edited
  std::optional<imagekit::ImageList> m_images;  // none until a toolbar is loaded or started
  // The transparent colour of the strip each per-button file was cut from: such a file keeps it,
  // whatever its own corner pixel holds.
  std::map<std::string, imagekit::Rgb> m_cutMaskColours;
  // The pictures Scan wrote to the per-button files, with the stamps the files then had, so that
  // the refreshes after it (its own, Generate's) need not read back a file that is unchanged.
  std::map<std::string, StampedPicture> m_cutPictures;
  // What Generate keeps of the loaded strip file: how it stored its pixels, and its columns beyond
  // the buttons' cells (artwork menus may use), cut like the cells. New toolbars have 16 colours
  // and none.
  StripFormat m_stripFormat;
  imagekit::Picture m_extraCells;
  imagekit::ImageList m_libraryImages{kMinThumbnailSide, kMinThumbnailSide};  // library thumbnails
  // Shared with library fills that may still run on other threads.
  std::shared_ptr<ThumbnailCache> m_thumbnailCache = std::make_shared<ThumbnailCache>();

  std::string m_symbolFileName = "resource.h";  // the real name of the header beside the script
  std::string m_tempFolder;  // as the person chose it; the editor's files go into its work folder
  // Made on first use, from functions that only read the editor too; removed with the editor.
  mutable WorkFolders m_workFolders;
  std::string m_libraryFolder;
  std::string m_scriptPath;
  std::string m_imageListPath;  // the bitmap opened in image-list mode
  std::string m_currentToolbar;
  std::string m_symbolFilePath;
  std::string m_grayedBitmapPath;
  std::string m_trueColorBitmapPath;
  std::string m_hotBitmapPath;
  // Output paths the person chose in a file dialog: theirs to write wherever they lie.
  std::set<std::string> m_chosenOutputPaths;
  OutsideWrites m_outsideWrites = OutsideWrites::Ask;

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
  EditHistory m_history;
};

// The folder, inside the temp folder, where the editor writes its files (see WorkFolder).
inline std::string WorkFolderOf(const Editor& editor) {
  return editor.m_workFolders.In(editor.m_tempFolder);
}

// The loaded or new toolbar as a script would hold it.
ToolbarResource LoadedToolbar(const Editor& editor);

// Forgets the loaded toolbar, its history and every view of it (rows, preview toolbar, strip
// preview); the toolbar-ID list is emptied when asked.
void ResetToolbarState(Editor& editor, bool emptyToolbarIds);

}  // namespace morvane
