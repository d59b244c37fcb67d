#include "editing/button_list_editing.h"

#include <algorithm>
#include <utility>

#include "editing/document_edits.h"
#include "editing/view_refresh.h"
#include "model/symbol_namer.h"

namespace morvane {

namespace {

// Numbered by the count before the edit, made new to the toolbar and the project.
ButtonEntry NewButton(const Editor& editor, std::size_t number) {
  ButtonEntry entry = ButtonEntry::Button(NewButtonSymbol(editor, number));
  entry.IsNew = true;
  return entry;
}

template <typename T>
bool IsIndex(const std::vector<T>& items, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

// The rows and the entries may differ until the next refresh: an index of one is checked
// against the other before it is used.
template <typename T>
void MoveItem(std::vector<T>& items, int from, int to) {
  if (!IsIndex(items, from) || !IsIndex(items, to)) return;
  T item = std::move(items[from]);
  items.erase(items.begin() + from);
  items.insert(items.begin() + to, std::move(item));
}

// Moves the selected row and its entry to target (clamped); the selection moves with it.
void MoveSelectedTo(Editor& editor, int target) {
  const int selected = editor.m_rows.Selected();
  const int count = editor.m_rows.Count();
  if (selected < 0 || count == 0) return;
  target = std::clamp(target, 0, count - 1);
  if (target == selected) return;
  ButtonRow row = editor.m_rows.At(selected);
  editor.m_rows.Remove(selected);
  editor.m_rows.Insert(target, std::move(row));
  editor.m_rows.Select(target);
  MoveItem(editor.m_buttons, selected, target);
  ShowEntriesInPreview(editor);
}

// The row goes before the selected one, which moves down; the entry goes to the same place.
void InsertBeforeSelection(Editor& editor, ButtonEntry entry, ButtonRow row) {
  const int at = editor.m_rows.Insert(editor.m_rows.Selected(), std::move(row));
  const std::size_t place = std::min(static_cast<std::size_t>(at), editor.m_buttons.size());
  editor.m_buttons.insert(editor.m_buttons.begin() + place, std::move(entry));
  ShowEntriesInPreview(editor);
}

}  // namespace

std::string NewButtonSymbol(const Editor& editor, std::size_t number) {
  return SymbolNamer(editor.m_buttons, HeaderNames(editor.m_symbolFilePath))
      .Take("IDR_BUTTON_" + std::to_string(number));
}

void AddNewButton(Editor& editor) {
  const ButtonEntry entry = NewButton(editor, editor.m_rows.Count());
  editor.m_rows.Append(ButtonRow{kButtonKind, entry.Command, "", -1});
  editor.m_buttons.push_back(entry);
  ShowEntriesInPreview(editor);
}

void InsertNewButton(Editor& editor) {
  ButtonEntry entry = NewButton(editor, editor.m_buttons.size());
  ButtonRow row{kButtonKind, entry.Command, "", -1};
  InsertBeforeSelection(editor, std::move(entry), std::move(row));
}

void InsertSeparator(Editor& editor) {
  InsertBeforeSelection(editor, ButtonEntry::Separator(), ButtonRow{kSeparatorKind, "", "", -1});
}

bool DeleteSelectedEntry(Editor& editor) {
  const int selected = editor.m_rows.Selected();
  if (selected < 0) return false;
  if (!editor.m_ui.AskYesNo("Do you want to delete the selected item?", MessageKind::Question))
    return false;
  editor.m_rows.Remove(selected);
  if (IsIndex(editor.m_buttons, selected))
    editor.m_buttons.erase(editor.m_buttons.begin() + selected);
  RefreshViews(editor);
  editor.m_rows.Select(std::min(selected, editor.m_rows.Count() - 1));
  return true;
}

void MoveEntryToTop(Editor& editor) {
  MoveSelectedTo(editor, 0);
}
void MoveEntryUp(Editor& editor) {
  MoveSelectedTo(editor, editor.m_rows.Selected() - 1);
}
void MoveEntryDown(Editor& editor) {
  MoveSelectedTo(editor, editor.m_rows.Selected() + 1);
}
void MoveEntryToBottom(Editor& editor) {
  MoveSelectedTo(editor, editor.m_rows.Count() - 1);
}

void MoveEntry(Editor& editor, int from, int to) {
  if (!IsIndex(editor.m_buttons, from) || !IsIndex(editor.m_buttons, to)) return;
  MoveItem(editor.m_buttons, from, to);
  RefreshViews(editor);
}

}  // namespace morvane
