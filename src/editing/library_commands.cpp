/*
 * Fills the library list and saves a button's picture into the library folder. RefreshLibraryList
 * makes the content and passes it straight to ShowLibraryContent, which can equally show content
 * filled elsewhere. SaveImageInLibrary only writes the file; its caller has to refresh the list
 * afterwards.
 */
#include "editing/library_commands.h"

#include "base/paths.h"
#include "bitmaps/strip_saving.h"
#include "editing/image_resize.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/picture_loading.h"
#include "library/library_index.h"

namespace morvane {

ThumbnailSize LibraryListThumbnailSize(const Editor& editor) {
  return LibraryThumbnailSize(editor.Document().ButtonWidth(), editor.Document().ButtonHeight());
}

void RefreshLibraryList(Editor& editor, const std::string& folder) {
  ShowLibraryContent(editor, FillLibraryList(folder, LibraryListThumbnailSize(editor),
                                             *editor.Library().thumbnailCache));
}

void ShowLibraryContent(Editor& editor, LibraryListContent content) {
  // Thumbnails and rows are replaced together because each row refers to its thumbnail by index in
  // this image list.
  editor.Library().images = std::move(content.thumbnails);
  editor.Library().rows.Assign(std::move(content.items));
}

bool SaveImageInLibrary(Editor& editor) {
  const int row = editor.Rows().Selected();
  // The row comes from the list view, so it is checked against the document's entries before it
  // indexes them.
  if (row < 0 || row >= static_cast<int>(editor.Document().Entries().size())) return false;
  const ButtonEntry& entry = editor.Document().Entries()[row];
  if (entry.IsSeparator() || entry.ImageFile.empty()) return false;
  const auto picture = imagekit::LoadPicture24(entry.ImageFile, editor.Window().importBackground,
                                               std::nullopt, ButtonSize(editor));
  if (!picture) return false;
  const std::string name = SafeFileName(entry.Command) + ".bmp";
  const std::string path = JoinPath(editor.Library().folder, name);
  // The question is asked only when the name is taken, and a No leaves the existing file as it is.
  if (IsExistingFile(path) && !editor.Ui().AskYesNo("The library already holds " + name +
                                                    ".\nDo you want to replace it?")) {
    return false;
  }
  if (!imagekit::SaveBmp(*picture, path)) {
    editor.Ui().Message(MessageKind::Error, kBitmapNotSavedMessage);
    return false;
  }
  return true;
}

}  // namespace morvane
