#include "editing/view_refresh.h"

#include <optional>

#include "base/identifier.h"
#include "base/paths.h"
#include "base/strings.h"
#include "bitmaps/mask_colour.h"
#include "bitmaps/strip_composition.h"
#include "editing/image_resize.h"
#include "editing/symbol_namer.h"
#include "imagekit/picture_copy.h"

namespace morvane {

namespace {

// "ID_BUTTON_" and the file's name up to its first dot, upper case, made a C identifier (blanks
// and other characters as underscores, at most 64 characters).
std::string SymbolForPictureFile(const std::string& path) {
  const std::string symbol = "ID_BUTTON_" + UpperCase(FileNameOf(path));
  return MakeCIdentifier(TrimWhiteSpace(symbol.substr(0, symbol.find('.'))));
}

// A file Scan wrote is taken from memory while it is unchanged: it holds exactly that picture.
std::optional<imagekit::Picture> LoadButtonPicture(const Editor& editor, const std::string& path) {
  const auto cut = editor.m_cutPictures.find(path);
  if (cut != editor.m_cutPictures.end() && StampOf(path) == cut->second.stamp) {
    return cut->second.picture;
  }
  return LoadButtonPictureFile(editor, path).picture;
}

void AddEntryRow(Editor& editor, ButtonEntry& entry) {
  if (entry.Kind != kButtonKind) {
    editor.m_rows.Append(ButtonRow{entry.Kind, "", "", -1});
    return;
  }
  const int picture =
      entry.ImageFile.empty() ? -1 : ImportImageFile(editor, entry.ImageFile, nullptr, -1);
  entry.ImageIndex = picture;
  if (picture < 0) editor.m_rows.Append(ButtonRow{kButtonKind, "", "", -1});
  editor.m_rows.At(editor.m_rows.Count() - 1).id = entry.Command;
}

}  // namespace

bool RefreshViews(Editor& editor) {
  editor.m_rows.Clear();
  editor.m_images = imagekit::ImageList::Create(editor.m_buttonWidth, editor.m_buttonHeight);
  if (!editor.m_images) {
    editor.m_preview.buttons.clear();
    editor.m_ui.Message(MessageKind::Error, "Cannot create preview toolbar control\nAborting.");
    return false;
  }
  for (ButtonEntry& entry : editor.m_buttons) AddEntryRow(editor, entry);
  editor.m_images->SetBackgroundColour(editor.m_window.outputBackground);
  ShowEntriesInPreview(editor);
  editor.m_window.rxText = std::to_string(editor.m_buttonWidth);
  editor.m_window.ryText = std::to_string(editor.m_buttonHeight);
  return true;
}

void ShowEntriesInPreview(Editor& editor) {
  if (!editor.m_images) return;
  PreviewState& preview = editor.m_preview;
  preview.buttons.clear();
  for (const ButtonEntry& entry : editor.m_buttons) {
    const bool button = entry.Kind == kButtonKind;
    preview.buttons.push_back(PreviewButton{!button, button ? entry.ImageIndex : -1});
  }
  if (!editor.m_buttons.empty()) {
    preview.pictureWidth = editor.m_buttonWidth;
    preview.pictureHeight = editor.m_buttonHeight;
  }
  preview.visible = true;
  preview.strip = {};  // not kept beside the new one while that is composed
  preview.strip = ComposeStrip(editor.m_buttons, *editor.m_images, editor.m_window.outputBackground,
                               editor.m_extraCells);
}

int ImportImageFile(Editor& editor, const std::string& path, ButtonEntry* entry, int row) {
  if (!editor.m_images || path.empty()) return -1;
  std::string source = entry ? OfferResize(editor, path) : path;
  if (editor.m_autoResize == 1) {
    if (const auto resized = ResizeImageFile(editor, path)) source = *resized;
  }
  const auto loaded = LoadButtonPicture(editor, source);
  if (!loaded) return -1;
  const auto cut = editor.m_cutMaskColours.find(source);
  const imagekit::Rgb mask =
      cut != editor.m_cutMaskColours.end() ? cut->second : PickMaskColour(*loaded, editor.m_window);
  imagekit::ImageList& images = *editor.m_images;
  const int first = AddPictureCells(
      images, imagekit::CentredOnCanvas(*loaded, images.CellWidth(), images.CellHeight(), mask),
      mask);
  if (first < 0) return -1;
  const int at = editor.m_rows.Insert(row, ButtonRow{kButtonKind, "", source, first});
  if (entry) {
    // Named after the file the person chose, not a resized copy of it.
    *entry = ButtonEntry{SymbolNamer(editor).Take(SymbolForPictureFile(path)), kButtonKind, source,
                         first, 1};
    editor.m_rows.At(at).id = entry->Command;
  }
  return first;
}

}  // namespace morvane
