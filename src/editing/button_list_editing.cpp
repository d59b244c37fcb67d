#include "editing/button_list_editing.h"

#include <algorithm>
#include <utility>

#include "editing/document_edits.h"
#include "editing/view_refresh.h"

namespace morvane {

namespace {

ButtonRow RowOf(const ButtonEntry& entry) {
  return {KindText(entry.Kind), entry.Command, "", -1};
}

int EntryCount(const Editor& editor) {
  return static_cast<int>(editor.Document().Entries().size());
}

// Moves the selected row and its entry to target (clamped); the selection moves with it. The rows
// and the entries may differ until the next refresh: a row ahead of the entries moves alone.
void MoveSelectedTo(Editor& editor, int target) {
  ButtonRows& rows = editor.Rows();
  const int selected = rows.Selected();
  const int count = rows.Count();
  if (selected < 0 || count == 0) return;
  target = std::clamp(target, 0, count - 1);
  if (target == selected) return;
  ButtonRow row = rows.At(selected);
  rows.Remove(selected);
  rows.Insert(target, std::move(row));
  rows.Select(target);
  EditsOf(editor).Move(selected, target);
  ShowEntriesInPreview(editor);
}

// The row goes before the selected one, which moves down; the entry goes to the same place, or
// after the last entry for a row ahead of them.
void InsertBeforeSelection(Editor& editor, EditResult (ToolbarEdits::*insert)(int)) {
  ButtonRows& rows = editor.Rows();
  const int at = rows.IsRow(rows.Selected()) ? rows.Selected() : rows.Count();
  const int place = std::min(at, EntryCount(editor));
  ToolbarEdits edits = EditsOf(editor);
  const EditResult inserted = (edits.*insert)(place);
  rows.Insert(at, RowOf(editor.Document().Entries()[inserted.index]));
  ShowEntriesInPreview(editor);
}

}  // namespace

void AddNewButton(Editor& editor) {
  const EditResult added = EditsOf(editor).InsertButton(EntryCount(editor));
  editor.Rows().Append(RowOf(editor.Document().Entries()[added.index]));
  ShowEntriesInPreview(editor);
}

void InsertNewButton(Editor& editor) {
  InsertBeforeSelection(editor, &ToolbarEdits::InsertButton);
}

void InsertSeparator(Editor& editor) {
  InsertBeforeSelection(editor, &ToolbarEdits::InsertSeparator);
}

bool DeleteSelectedEntry(Editor& editor) {
  const int selected = editor.Rows().Selected();
  if (selected < 0) return false;
  if (!editor.Ui().AskYesNo("Do you want to delete the selected item?", MessageKind::Question))
    return false;
  editor.Rows().Remove(selected);
  EditsOf(editor).Remove(selected);
  RefreshViews(editor);
  editor.Rows().Select(std::min(selected, editor.Rows().Count() - 1));
  return true;
}

void MoveEntryToTop(Editor& editor) {
  MoveSelectedTo(editor, 0);
}
void MoveEntryUp(Editor& editor) {
  MoveSelectedTo(editor, editor.Rows().Selected() - 1);
}
void MoveEntryDown(Editor& editor) {
  MoveSelectedTo(editor, editor.Rows().Selected() + 1);
}
void MoveEntryToBottom(Editor& editor) {
  MoveSelectedTo(editor, editor.Rows().Count() - 1);
}

void MoveEntry(Editor& editor, int from, int to) {
  if (EditsOf(editor).Move(from, to).refusal != Refusal::None) return;
  RefreshViews(editor);
}

}  // namespace morvane
