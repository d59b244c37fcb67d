#include "editing/library_commands.h"

#include "base/paths.h"
#include "bitmaps/strip_saving.h"
#include "editing/image_resize.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/picture_loading.h"
#include "library/library_index.h"

namespace morvane {

ThumbnailSize LibraryListThumbnailSize(const Editor& editor) {
  return LibraryThumbnailSize(editor.m_buttonWidth, editor.m_buttonHeight);
}

void RefreshLibraryList(Editor& editor, const std::string& folder) {
  ShowLibraryContent(
      editor, FillLibraryList(folder, LibraryListThumbnailSize(editor), *editor.m_thumbnailCache));
}

void ShowLibraryContent(Editor& editor, LibraryListContent content) {
  editor.m_libraryImages = std::move(content.thumbnails);
  editor.m_libraryRows.Assign(std::move(content.items));
}

bool SaveImageInLibrary(Editor& editor) {
  const int row = editor.m_rows.Selected();
  if (row < 0 || row >= static_cast<int>(editor.m_buttons.size())) return false;
  const ButtonEntry& entry = editor.m_buttons[row];
  if (entry.IsSeparator() || entry.ImageFile.empty()) return false;
  const auto picture = imagekit::LoadPicture24(entry.ImageFile, editor.m_window.importBackground,
                                               std::nullopt, ButtonSize(editor));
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
  return true;
}

}  // namespace morvane
