#include "editing/cell_edits.h"

#include <algorithm>

#include "base/strings.h"
#include "editing/button_list_editing.h"
#include "editing/string_cells.h"
#include "editing/view_refresh.h"
#include "model/toolbar_rules.h"

namespace morvane {

namespace {

bool IsEntry(const Editor& editor, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < editor.m_buttons.size();
}

// A separator made a button gets a symbol of its own, as a new button does.
void MakeButton(Editor& editor, int row) {
  ButtonEntry& entry = editor.m_buttons[row];
  if (entry.IsButton() && entry.Command.empty()) {
    entry.Command = NewButtonSymbol(editor, editor.m_buttons.size());
    entry.IsNew = true;
    if (editor.m_rows.IsRow(row)) editor.m_rows.At(row).id = entry.Command;
  }
}

// A separator loses its symbol and picture for good.
void MakeSeparator(Editor& editor, int row) {
  if (editor.m_rows.IsRow(row)) {
    ButtonRow& cells = editor.m_rows.At(row);
    cells.id.clear();
    cells.image.clear();
    cells.picture = -1;
  }
  ButtonEntry& entry = editor.m_buttons[row];
  entry.Command.clear();
  entry.ImageFile.clear();
  entry.ImageIndex = -1;
}

// The Type cell became text.
void SetEntryKind(Editor& editor, int row, const std::string& text) {
  const std::optional<EntryKind> kind = KindOfText(text);
  if (!IsEntry(editor, row) || !kind) return;
  editor.m_buttons[row].Kind = *kind;
  if (*kind == EntryKind::Separator) {
    MakeSeparator(editor, row);
  } else {
    MakeButton(editor, row);
  }
  ShowEntriesInPreview(editor);
}

// The Id cell of a button became text: stored trimmed, blanks as underscores, marked new. A text
// that is no symbol leaves the entry and gives the cell its symbol back.
bool SetEntryCommand(Editor& editor, int row, const std::string& text) {
  const std::string symbol = CommandSymbol(text);
  if (!IsAllowedSymbol(symbol)) {
    if (IsEntry(editor, row)) editor.m_rows.At(row).id = editor.m_buttons[row].Command;
    return false;
  }
  editor.m_rows.At(row).id = text;
  if (!IsEntry(editor, row) || !editor.m_buttons[row].IsButton()) return true;
  editor.m_buttons[row].Command = symbol;
  editor.m_buttons[row].IsNew = true;
  return true;
}

}  // namespace

bool AcceptsSymbolText(const std::string& text) {
  const std::string symbol = CommandSymbol(text);
  return symbol.empty() || IsAllowedSymbol(symbol);
}

bool CellChanged(Editor& editor, int row, int column, const std::string& text) {
  if (!editor.m_rows.IsRow(row)) return false;
  switch (static_cast<ButtonColumn>(column)) {
    case ButtonColumn::Type:
      editor.m_rows.At(row).type = text;
      SetEntryKind(editor, row, text);
      return true;
    case ButtonColumn::Id: {
      const std::string before = IsEntry(editor, row) ? editor.m_buttons[row].Command : "";
      if (!SetEntryCommand(editor, row, text)) return false;
      if (IsEntry(editor, row)) CarryStrings(editor, before, editor.m_buttons[row].Command);
      return true;
    }
    case ButtonColumn::Image:
      break;
    case ButtonColumn::Prompt:
      return SetRowString(editor, row, StringPart::Prompt, text);
    case ButtonColumn::Tooltip:
      return SetRowString(editor, row, StringPart::Tooltip, text);
  }
  return false;
}

}  // namespace morvane
