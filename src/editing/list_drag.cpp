#include "editing/list_drag.h"

#include "base/paths.h"
#include "editing/button_list_editing.h"
#include "editing/image_resize.h"
#include "editing/view_refresh.h"
#include "imagekit/picture_file_types.h"

namespace morvane {

namespace {

void StartDrag(Editor& editor, ListControl source, int item) {
  editor.m_isDragging = 1;
  editor.m_dropItem = -1;
  editor.m_dragItem = item;
  editor.m_dragSourceList = editor.m_dropTargetList = source;
}

// The library file of the dragged item: a name from the folder listing, kept inside the folder.
std::string DraggedLibraryFile(const Editor& editor) {
  const auto& items = editor.m_libraryRows.Items();
  if (!editor.m_libraryRows.IsRow(editor.m_dragItem)) return "";
  return JoinPath(editor.m_libraryFolder, SafeFileName(items[editor.m_dragItem].name));
}

bool InsertLibraryPicture(Editor& editor) {
  const int target = editor.m_dropItem;
  if (target < 0 && !editor.m_isNewToolbar) {
    editor.m_ui.Message(MessageKind::Information, kNewToolbarFirstMessage);
    return false;
  }
  ButtonEntry entry;
  if (ImportImageFile(editor, DraggedLibraryFile(editor), &entry, target) < 0) return true;
  const bool append = target < 0 || target >= static_cast<int>(editor.m_buttons.size());
  editor.m_buttons.insert(append ? editor.m_buttons.end() : editor.m_buttons.begin() + target,
                          entry);
  return true;
}

bool ReplaceLibraryPicture(Editor& editor) {
  const int target = editor.m_dropItem;
  if (target >= static_cast<int>(editor.m_buttons.size()) ||
      editor.m_buttons[target].IsSeparator()) {
    return false;
  }
  ButtonEntry entry;
  if (ImportImageFile(editor, DraggedLibraryFile(editor), &entry, target) < 0) return true;
  editor.m_buttons[target].ImageFile = entry.ImageFile;  // symbol, kind and state stay
  return true;
}

bool IsProgramList(ListControl list) {
  return list != ListControl::None;
}

}  // namespace

void ImportDroppedFiles(Editor& editor, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!IsExistingFile(name)) continue;
    ButtonEntry entry;
    if (ImportImageFile(editor, name, &entry, -1) >= 0) editor.m_buttons.push_back(entry);
  }
  ShowEntriesInPreview(editor);
}

void BeginListDrag(Editor& editor, int row) {
  StartDrag(editor, ListControl::Buttons, row);
}

void BeginLibraryDrag(Editor& editor, int item) {
  StartDrag(editor, ListControl::Library, item);
}

std::optional<imagekit::Picture> DragPicture(const Editor& editor) {
  if (!editor.m_isDragging) return std::nullopt;
  if (editor.m_dragSourceList == ListControl::Library &&
      editor.m_libraryRows.IsRow(editor.m_dragItem)) {
    return editor.m_libraryImages.Draw(editor.m_libraryRows.Items()[editor.m_dragItem].thumbnail);
  }
  const int item = editor.m_dragItem;
  if (editor.m_dragSourceList != ListControl::Buttons || !editor.m_images || item < 0 ||
      item >= static_cast<int>(editor.m_buttons.size()) || editor.m_buttons[item].ImageIndex < 0) {
    return std::nullopt;
  }
  return editor.m_images->Draw(editor.m_buttons[item].ImageIndex);
}

void DragOver(Editor& editor, ListControl target, int row) {
  if (!editor.m_isDragging) return;
  editor.m_dropTargetList = target;
  editor.m_dropItem = IsProgramList(target) ? row : -1;
}

void EndDrag(Editor& editor, ListControl target, bool ctrlHeld) {
  if (!editor.m_isDragging) return;
  editor.m_isDragging = 0;
  if (!IsProgramList(target) || !IsProgramList(editor.m_dragSourceList)) return;
  editor.m_dropTargetList = target;
  DropOnList(editor, editor.m_dragSourceList, target, ctrlHeld);
}

void DropOnList(Editor& editor, ListControl source, ListControl target, bool ctrlHeld) {
  if (source == ListControl::Library && target == ListControl::Buttons) {
    const bool replace = ctrlHeld && editor.m_dropItem >= 0;
    if (!(replace ? ReplaceLibraryPicture(editor) : InsertLibraryPicture(editor))) return;
  } else if (source == ListControl::Buttons && target == ListControl::Buttons) {
    const int count = static_cast<int>(editor.m_buttons.size());
    if (editor.m_dropItem >= 0 && editor.m_dropItem < count && editor.m_dragItem >= 0 &&
        editor.m_dragItem < count && editor.m_dropItem != editor.m_dragItem) {
      MoveEntry(editor, editor.m_dragItem, editor.m_dropItem);
      return;
    }
  }
  RefreshViews(editor);
}

void ChooseImageFile(Editor& editor, int row) {
  if (row < 0 || row >= static_cast<int>(editor.m_buttons.size())) return;
  const auto chosen = editor.m_ui.ChooseOpenFile(imagekit::PictureFileFilter(), "");
  if (!chosen) return;
  const std::string picture = OfferResize(editor, *chosen);
  if (editor.m_rows.IsRow(row)) editor.m_rows.At(row).image = picture;
  editor.m_buttons[row].ImageFile = picture;
  RefreshViews(editor);
}

}  // namespace morvane
