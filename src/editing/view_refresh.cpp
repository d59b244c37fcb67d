/*
 * Rebuilds what the window shows from the document's entries and brings picture files into the
 * image list. A refresh empties the rows and starts a new image list, imports the entries' files
 * while linking each entry to its picture's index, and last composes the preview from those links.
 * The refresh and the adding of a new button share ImportPicture, which adds the picture but
 * leaves rows and entries to its callers. Without an image list, imports and the preview do
 * nothing.
 */
#include "editing/view_refresh.h"

#include <optional>

#include "bitmaps/mask_colour.h"
#include "bitmaps/strip_composition.h"
#include "editing/document_edits.h"
#include "editing/image_resize.h"
#include "imagekit/picture_copy.h"

namespace morvane {

namespace {

// A file Scan wrote is taken from memory while it is unchanged: it holds exactly that picture.
std::optional<imagekit::Picture> LoadButtonPicture(const Editor& editor, const std::string& path) {
  const auto& cut = editor.CutFiles().pictures;
  const auto found = cut.find(path);
  // A file changed since it was cut has another stamp and is read from disk.
  if (found != cut.end() && StampOf(path) == found->second.stamp) return found->second.picture;
  return LoadButtonPictureFile(editor, path).picture;
}

// Appends exactly one row whatever the entry is, so after a refresh row n belongs to entry n.
void AddEntryRow(Editor& editor, int index) {
  const ButtonEntry& entry = editor.Document().Entries()[index];
  if (!entry.IsButton()) {
    editor.Rows().Append(ButtonRow{KindText(entry.Kind), "", "", -1});
    return;
  }
  const int picture = entry.ImageFile.empty() ? -1 : ImportImageFile(editor, entry.ImageFile, -1);
  // The entry's former index counted in the image list that was replaced, so it is overwritten
  // even when the new one is -1.
  ToolbarEdits(editor.Document()).LinkPicture(index, picture);
  // A successful import has already appended its row; an empty or unreadable file still needs one.
  if (picture < 0) editor.Rows().Append(ButtonRow{kButtonKind, "", "", -1});
  // The last row is this entry's in both cases, and neither way of adding it filled in the
  // command.
  editor.Rows().At(editor.Rows().Count() - 1).id = entry.Command;
}

}  // namespace

bool RefreshViews(Editor& editor) {
  const ToolbarDocument& document = editor.Document();
  editor.Rows().Clear();
  editor.Images() = imagekit::ImageList::Create(document.ButtonWidth(), document.ButtonHeight());
  if (!editor.Images()) {
    // The old buttons hold picture indexes of the list that is gone.
    editor.Preview().buttons.clear();
    editor.Ui().Message(MessageKind::Error, "Cannot create preview toolbar control\nAborting.");
    return false;
  }
  for (int index = 0; index < static_cast<int>(document.Entries().size()); ++index) {
    AddEntryRow(editor, index);
  }
  editor.Images()->SetBackgroundColour(editor.Window().outputBackground);
  // Comes after the loop because it reads the picture indexes that AddEntryRow links.
  ShowEntriesInPreview(editor);
  editor.Window().rxText = std::to_string(document.ButtonWidth());
  editor.Window().ryText = std::to_string(document.ButtonHeight());
  return true;
}

void ShowEntriesInPreview(Editor& editor) {
  if (!editor.Images()) return;
  const ToolbarDocument& document = editor.Document();
  PreviewState& preview = editor.Preview();
  preview.buttons.clear();
  for (const ButtonEntry& entry : document.Entries()) {
    const bool button = entry.IsButton();
    preview.buttons.push_back(PreviewButton{!button, button ? entry.ImageIndex : -1});
  }
  // An empty toolbar leaves the preview's former picture size as it was.
  if (!document.Entries().empty()) {
    preview.pictureWidth = document.ButtonWidth();
    preview.pictureHeight = document.ButtonHeight();
  }
  preview.visible = true;
  preview.strip = {};  // not kept beside the new one while that is composed
  preview.strip = ComposeStrip(document.Entries(), *editor.Images(),
                               editor.Window().outputBackground, document.Strip().extraCells);
}

std::optional<ImportedPicture> ImportPicture(Editor& editor, const std::string& path,
                                             bool offered) {
  if (!editor.Images() || path.empty()) return std::nullopt;
  const std::string source = ImportSource(editor, path, offered);
  const auto loaded = LoadButtonPicture(editor, source);
  if (!loaded) return std::nullopt;
  const auto& masks = editor.CutFiles().maskColours;
  const auto cut = masks.find(source);
  // A mask colour recorded for a cut file goes before the window's settings, which may ask for
  // another colour by now.
  const imagekit::Rgb mask =
      cut != masks.end() ? cut->second : PickMaskColour(*loaded, editor.Window());
  imagekit::ImageList& images = *editor.Images();
  // The canvas and the cell get the same mask colour, so the margin round a smaller picture is
  // treated like its background.
  const int first = AddPictureCells(
      images, imagekit::CentredOnCanvas(*loaded, images.CellWidth(), images.CellHeight(), mask),
      mask);
  if (first < 0) return std::nullopt;
  return ImportedPicture{source, first};
}

int ImportImageFile(Editor& editor, const std::string& path, int row) {
  const std::optional<ImportedPicture> imported = ImportPicture(editor, path, false);
  if (!imported) return -1;
  editor.Rows().Insert(row, ButtonRow{kButtonKind, "", imported->source, imported->picture});
  return imported->picture;
}

bool ImportPictureButton(Editor& editor, const std::string& path, int at, int row) {
  const std::optional<ImportedPicture> imported = ImportPicture(editor, path, true);
  if (!imported) return false;
  ToolbarEdits edits = EditsOf(editor);
  // Named after the file the person chose, not a resized copy of it.
  const EditResult inserted = edits.InsertPicture(at, imported->source, path);
  // A refused insertion returns before any row is added, which keeps the rows in step with the
  // entries.
  if (inserted.refusal != Refusal::None) return false;
  edits.LinkPicture(inserted.index, imported->picture);
  // Read back from the entry because InsertPicture chose the command; the index is the one it
  // reports, not the requested place.
  const std::string& command = editor.Document().Entries()[inserted.index].Command;
  editor.Rows().Insert(row, ButtonRow{kButtonKind, command, imported->source, imported->picture});
  return true;
}

}  // namespace morvane
