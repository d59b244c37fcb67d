/*
 * Turns a toolbar button's picture file into an editable picture and an edited picture back into a
 * file. Both directions read the current file through ReadButtonFile, which also settles its mask
 * colour. PictureToEdit makes that colour transparent, while ApplyEditedPicture prefers it for the
 * transparent pixels it writes. The colour written is kept in the editor's CutFiles() under the
 * new path, so the next read finds it there instead of picking one.
 */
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
#include "model/toolbar_edits.h"

namespace morvane {

namespace {

// The entry's picture file as the image list masks it; nothing when there is none to read.
struct MaskedFile {
  imagekit::Picture picture;  // 24 bits
  imagekit::Rgb maskColour;
};

// The index is tested before it is used as a subscript, so the order of these conditions matters.
// The size tests keep zero-sized cells from being built later.
bool IsEditableEntry(const Editor& editor, int entryIndex) {
  return entryIndex >= 0 && entryIndex < static_cast<int>(editor.Document().Entries().size()) &&
         editor.Document().Entries()[static_cast<std::size_t>(entryIndex)].IsButton() &&
         editor.Document().ButtonWidth() > 0 && editor.Document().ButtonHeight() > 0;
}

// Read as the refresh reads the file, so the editor opens what the button shows.
std::optional<MaskedFile> ReadButtonFile(const Editor& editor, const ButtonEntry& entry) {
  if (entry.ImageFile.empty()) return std::nullopt;
  auto picture = imagekit::LoadPicture24(entry.ImageFile, editor.Window().importBackground,
                                         std::nullopt, ButtonSize(editor));
  if (!picture) return std::nullopt;
  // Resizing comes before the mask colour is chosen, so PickMaskColour sees the pixels that end up
  // in the cell.
  if (editor.Options().autoResize) {
    *picture = imagekit::ResampleNearest(*picture, editor.Document().ButtonWidth(),
                                         editor.Document().ButtonHeight());
  }
  // A colour recorded for this path wins over picking one. Files written by ApplyEditedPicture are
  // recorded this way, so their transparent pixels are recognised whatever the window's mask
  // settings are.
  const auto cut = editor.CutFiles().maskColours.find(entry.ImageFile);
  const imagekit::Rgb mask = cut != editor.CutFiles().maskColours.end()
                                 ? cut->second
                                 : PickMaskColour(*picture, editor.Window());
  return MaskedFile{std::move(*picture), mask};
}

imagekit::Picture ButtonCell(const Editor& editor, const MaskedFile& file) {
  imagekit::ImageList cells(editor.Document().ButtonWidth(), editor.Document().ButtonHeight());
  imagekit::Picture working = imagekit::MakeWorkingPicture(editor.Document().ButtonWidth(),
                                                           editor.Document().ButtonHeight());
  // If the list refuses the picture, the button starts from the untouched working picture, just as
  // one without a file does.
  if (cells.AddMasked(file.picture, file.maskColour) < 0) return working;
  const imagekit::Picture colours = cells.Draw(0);
  for (int y = 0; y < working.Height(); ++y) {
    for (int x = 0; x < working.Width(); ++x) {
      // Masked pixels are skipped and so keep the transparency the working picture began with; the
      // others are painted fully opaque.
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
  // Counts up from 1 until a name is free: if numbers 1 and 2 are taken, the result ends in
  // "~edited3.bmp". A path counts as taken when its file exists or when it still has a recorded
  // mask colour, so a deleted file's name is not reused with a stale colour.
  for (int number = 1;; ++number) {
    const std::string name = stem + std::to_string(number) + ".bmp";
    const std::string path = JoinPath(folder, name);
    if (!IsExistingFile(path) && !editor.CutFiles().maskColours.contains(path)) return name;
  }
}

}  // namespace

std::optional<imagekit::Picture> PictureToEdit(const Editor& editor, int entryIndex) {
  if (!IsEditableEntry(editor, entryIndex)) return std::nullopt;
  const ButtonEntry& entry = editor.Document().Entries()[static_cast<std::size_t>(entryIndex)];
  const std::optional<MaskedFile> file = ReadButtonFile(editor, entry);
  if (!file)
    return imagekit::MakeWorkingPicture(editor.Document().ButtonWidth(),
                                        editor.Document().ButtonHeight());
  return ButtonCell(editor, *file);
}

bool ApplyEditedPicture(Editor& editor, int entryIndex, const imagekit::Picture& edited) {
  if (!IsEditableEntry(editor, entryIndex)) return false;
  const ButtonEntry& entry = editor.Document().Entries()[static_cast<std::size_t>(entryIndex)];
  const std::optional<MaskedFile> former = ReadButtonFile(editor, entry);
  // A button without a readable file has no former mask colour, so the import background is
  // preferred instead.
  const imagekit::Rgb preferred = former ? former->maskColour : editor.Window().importBackground;
  const std::optional<imagekit::MaskedPicture> masked =
      imagekit::ToMaskedPicture(edited, preferred);
  const std::string folder = editor.WorkFolder();
  const std::string path = JoinPath(folder, NewEditedFileName(editor, folder, entry.Command));
  // The file is written before the document or the recorded colours are touched, so a failure at
  // this point leaves the button as it was.
  if (!masked || !imagekit::SaveBmp(masked->picture, path)) {
    editor.Ui().Message(MessageKind::Error, "Cannot write the edited picture to " + path);
    return false;
  }
  // The colour must be recorded before RefreshViews, because a reader that looks the path up would
  // otherwise have to pick a mask colour from the pixels.
  editor.CutFiles().maskColours[path] = masked->transparentColour;
  ToolbarEdits(editor.Document()).SetPicture(entryIndex, path);
  // The selected row is read before the refresh and set again after it, so it survives whatever
  // the refresh does to the rows.
  const int selected = editor.Rows().Selected();
  RefreshViews(editor);
  editor.Rows().Select(selected);
  return true;
}

}  // namespace morvane
