#include "editing/picture_edit_apply.h"

#include "base/paths.h"
#include "bitmaps/mask_colour.h"
#include "editing/image_resize.h"
#include "editing/view_refresh.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/image_list.h"
#include "imagekit/picture_loading.h"
#include "imagekit/resampling.h"
#include "imagekit/working_picture.h"

namespace morvane {

namespace {

// The entry's picture file as the image list masks it; nothing when there is none to read.
struct MaskedFile {
  imagekit::Picture picture;  // 24 bits
  imagekit::Rgb maskColour;
};

bool IsEditableEntry(const Editor& editor, int entryIndex) {
  return entryIndex >= 0 && entryIndex < static_cast<int>(editor.m_buttons.size()) &&
         editor.m_buttons[static_cast<std::size_t>(entryIndex)].Kind == kButtonKind &&
         editor.m_buttonWidth > 0 && editor.m_buttonHeight > 0;
}

// Read as the refresh reads the file, so the editor opens what the button shows.
std::optional<MaskedFile> ReadButtonFile(const Editor& editor, const ButtonEntry& entry) {
  if (entry.ImageFile.empty()) return std::nullopt;
  auto picture = imagekit::LoadPicture24(entry.ImageFile, editor.m_window.importBackground,
                                         std::nullopt, ButtonSize(editor));
  if (!picture) return std::nullopt;
  if (editor.m_autoResize == 1) {
    *picture = imagekit::ResampleNearest(*picture, editor.m_buttonWidth, editor.m_buttonHeight);
  }
  const auto cut = editor.m_cutMaskColours.find(entry.ImageFile);
  const imagekit::Rgb mask = cut != editor.m_cutMaskColours.end()
                                 ? cut->second
                                 : PickMaskColour(*picture, editor.m_window);
  return MaskedFile{std::move(*picture), mask};
}

imagekit::Picture ButtonCell(const Editor& editor, const MaskedFile& file) {
  imagekit::ImageList cells(editor.m_buttonWidth, editor.m_buttonHeight);
  imagekit::Picture working =
      imagekit::MakeWorkingPicture(editor.m_buttonWidth, editor.m_buttonHeight);
  if (cells.AddMasked(file.picture, file.maskColour) < 0) return working;
  const imagekit::Picture colours = cells.Draw(0);
  for (int y = 0; y < working.Height(); ++y) {
    for (int x = 0; x < working.Width(); ++x) {
      if (!cells.IsTransparent(0, x, y)) {
        imagekit::PaintPixel(working, x, y, imagekit::OpaqueInk(colours.PixelColour(x, y)));
      }
    }
  }
  return working;
}

// A file name no earlier picture of this session has, so the former file stays as it was.
std::string NewEditedFileName(const Editor& editor, const std::string& folder,
                              const std::string& command) {
  const std::string stem = SafeFileName(command) + "~edited";
  for (int number = 1;; ++number) {
    const std::string name = stem + std::to_string(number) + ".bmp";
    const std::string path = JoinPath(folder, name);
    if (!IsExistingFile(path) && !editor.m_cutMaskColours.contains(path)) return name;
  }
}

}  // namespace

std::optional<imagekit::Picture> PictureToEdit(const Editor& editor, int entryIndex) {
  if (!IsEditableEntry(editor, entryIndex)) return std::nullopt;
  const ButtonEntry& entry = editor.m_buttons[static_cast<std::size_t>(entryIndex)];
  const std::optional<MaskedFile> file = ReadButtonFile(editor, entry);
  if (!file) return imagekit::MakeWorkingPicture(editor.m_buttonWidth, editor.m_buttonHeight);
  return ButtonCell(editor, *file);
}

bool ApplyEditedPicture(Editor& editor, int entryIndex, const imagekit::Picture& edited) {
  if (!IsEditableEntry(editor, entryIndex)) return false;
  ButtonEntry& entry = editor.m_buttons[static_cast<std::size_t>(entryIndex)];
  const std::optional<MaskedFile> former = ReadButtonFile(editor, entry);
  const imagekit::Rgb preferred = former ? former->maskColour : editor.m_window.importBackground;
  const std::optional<imagekit::MaskedPicture> masked =
      imagekit::ToMaskedPicture(edited, preferred);
  const std::string folder = WorkFolderOf(editor);
  const std::string path = JoinPath(folder, NewEditedFileName(editor, folder, entry.Command));
  if (!masked || !imagekit::SaveBmp(masked->picture, path)) {
    editor.m_ui.Message(MessageKind::Error, "Cannot write the edited picture to " + path);
    return false;
  }
  editor.m_cutMaskColours[path] = masked->transparentColour;
  entry.ImageFile = path;
  const int selected = editor.m_rows.Selected();
  RefreshViews(editor);
  editor.m_rows.Select(selected);
  return true;
}

}  // namespace morvane
