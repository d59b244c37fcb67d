#include "editing/library_commands.h"

#include <filesystem>

#include "base/paths.h"
#include "bitmaps/strip_saving.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/picture_loading.h"
#include "library/library_index.h"

namespace fs = std::filesystem;

namespace morvane {

void RefreshLibraryList(Editor& editor, const std::string& folder) {
  editor.m_libraryRows.Clear();
  editor.m_libraryImages = imagekit::ImageList(kThumbnailSize, kThumbnailSize);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) continue;
    const std::string name = it->path().filename().string();
    const auto thumbnail = LoadThumbnail(folder, name);
    if (!thumbnail) continue;
    const int index = editor.m_libraryImages.AddMasked(*thumbnail, KeyColour(*thumbnail));
    editor.m_libraryRows.Append(LibraryItem{name, index});
  }
}

bool SaveImageInLibrary(Editor& editor) {
  const int row = editor.m_rows.Selected();
  if (row < 0 || row >= static_cast<int>(editor.m_buttons.size())) return false;
  const ButtonEntry& entry = editor.m_buttons[row];
  if (entry.IsSeparator() || entry.ImageFile.empty()) return false;
  const auto picture = imagekit::LoadPicture24(entry.ImageFile, editor.m_window.importBackground);
  if (!picture) return false;
  const std::string name = SafeFileName(entry.Command) + ".bmp";
  const std::string path = JoinPath(editor.m_libraryFolder, name);
  if (IsExistingFile(path) && !editor.m_ui.AskYesNo("The library already holds " + name +
                                                    ".\nDo you want to replace it?")) {
    return false;
  }
  if (!imagekit::SaveBmp(*picture, path)) {
    editor.m_ui.Message(MessageKind::Error, kBitmapNotSavedMessage);
    return false;
  }
  RefreshLibraryList(editor, editor.m_libraryFolder);
  return true;
}

}  // namespace morvane
