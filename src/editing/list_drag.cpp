/*
 * Carries out drags within and between the buttons list and the library list, and brings in
 * pictures from dropped or chosen files. A drag lives in the editor's DragState: a Begin call
 * fills it, DragOver keeps the drop row current, and EndDrag closes it and passes the lists to
 * DropOnList. EndDrag receives no row, so the drop lands on the one the last DragOver stored.
 * Dropped files and ChooseImageFile do not touch that state.
 */
#include "editing/list_drag.h"

#include "base/paths.h"
#include "editing/button_list_editing.h"
#include "editing/document_edits.h"
#include "editing/image_resize.h"
#include "editing/view_refresh.h"
#include "imagekit/picture_file_types.h"

namespace morvane {

namespace {

int EntryCount(const Editor& editor) {
  return static_cast<int>(editor.Document().Entries().size());
}

void StartDrag(Editor& editor, ListControl source, int item) {
  // The drop row starts at -1, so a release before any DragOver counts as below the rows.
  editor.Drag() = DragState{true, item, -1, source, source};
}

// The library file of the dragged item: a name from the folder listing, kept inside the folder.
std::string DraggedLibraryFile(const Editor& editor) {
  const LibraryView& library = editor.Library();
  const int item = editor.Drag().dragItem;
  // The drag holds just a row number, and ShowLibraryContent can replace the rows, so it is
  // checked again here.
  if (!library.rows.IsRow(item)) return "";
  return JoinPath(library.folder, SafeFileName(library.rows.Items()[item].name));
}

// Dropped on a row, the picture goes in before it; below the rows, only a new toolbar takes it,
// at the end.
bool InsertLibraryPicture(Editor& editor) {
  const int target = editor.Drag().dropItem;
  if (target < 0 && !editor.Document().IsNew()) {
    editor.Ui().Message(MessageKind::Information, kNewToolbarFirstMessage);
    return false;
  }
  const int count = EntryCount(editor);
  // With 5 entries, a drop on row 2 inserts at 2, while -1 or 7 appends at 5.
  ImportPictureButton(editor, DraggedLibraryFile(editor),
                      target < 0 || target >= count ? count : target, target);
  return true;
}

// The button keeps its symbol, kind and state; only its picture changes.
bool ReplaceLibraryPicture(Editor& editor) {
  const int target = editor.Drag().dropItem;
  if (ButtonProblem(editor.Document(), target)) return false;
  if (const auto imported = ImportPicture(editor, DraggedLibraryFile(editor), true)) {
    EditsOf(editor).SetPicture(target, imported->source);
  }
  // True even if the import gave nothing, so DropOnList refreshes the views either way.
  return true;
}

bool IsProgramList(ListControl list) {
  return list != ListControl::None;
}

}  // namespace

void ImportDroppedFiles(Editor& editor, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // The count is read anew for each file, so each new button goes after the one before it.
    if (IsExistingFile(name)) ImportPictureButton(editor, name, EntryCount(editor), -1);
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
  const DragState& drag = editor.Drag();
  if (!drag.isDragging) return std::nullopt;
  const LibraryView& library = editor.Library();
  if (drag.dragSourceList == ListControl::Library && library.rows.IsRow(drag.dragItem)) {
    return library.images.Draw(library.rows.Items()[drag.dragItem].thumbnail);
  }
  // The image list may be absent and the dragged row may no longer name an entry; both are ruled
  // out before they are used.
  if (drag.dragSourceList != ListControl::Buttons || !editor.Images() ||
      EntryProblem(editor.Document(), drag.dragItem)) {
    return std::nullopt;
  }
  const int picture = editor.Document().Entries()[drag.dragItem].ImageIndex;
  if (picture < 0) return std::nullopt;
  return editor.Images()->Draw(picture);
}

void DragOver(Editor& editor, ListControl target, int row) {
  DragState& drag = editor.Drag();
  if (!drag.isDragging) return;
  drag.dropTargetList = target;
  // Leaving the lists clears the row, so an old one cannot be dropped on later.
  drag.dropItem = IsProgramList(target) ? row : -1;
}

void EndDrag(Editor& editor, ListControl target, bool ctrlHeld) {
  DragState& drag = editor.Drag();
  if (!drag.isDragging) return;
  // Cleared before the drop is applied: the drop may show a message, and DragOver calls made
  // meanwhile then leave the drop row alone.
  drag.isDragging = false;
  if (!IsProgramList(target) || !IsProgramList(drag.dragSourceList)) return;
  drag.dropTargetList = target;
  DropOnList(editor, drag.dragSourceList, target, ctrlHeld);
}

void DropOnList(Editor& editor, ListControl source, ListControl target, bool ctrlHeld) {
  const DragState& drag = editor.Drag();
  if (source == ListControl::Library && target == ListControl::Buttons) {
    // Ctrl replaces only on a row; below the rows it inserts like a plain drop.
    const bool replace = ctrlHeld && drag.dropItem >= 0;
    if (!(replace ? ReplaceLibraryPicture(editor) : InsertLibraryPicture(editor))) return;
  } else if (source == ListControl::Buttons && target == ListControl::Buttons) {
    if (!EntryProblem(editor.Document(), drag.dropItem) &&
        !EntryProblem(editor.Document(), drag.dragItem) && drag.dropItem != drag.dragItem) {
      MoveEntry(editor, drag.dragItem, drag.dropItem);
      return;
    }
  }
  // Also reached when nothing was moved, for example when a row is dropped on itself.
  RefreshViews(editor);
}

void ChooseImageFile(Editor& editor, int row) {
  // Checked before the file dialog opens, so a separator raises no question.
  if (ButtonProblem(editor.Document(), row)) return;
  const auto chosen = editor.Ui().ChooseOpenFile(imagekit::PictureFileFilter(), "");
  if (!chosen) return;
  const std::string picture = OfferResize(editor, *chosen);
  // The check above covers the entry only; the list row needs its own.
  if (editor.Rows().IsRow(row)) editor.Rows().At(row).image = picture;
  EditsOf(editor).SetPicture(row, picture);
  RefreshViews(editor);
}

}  // namespace morvane
