#include "editing/cell_edits.h"

#include <algorithm>

#include "base/strings.h"
#include "editing/string_cells.h"
#include "editing/toolbar_rules.h"

namespace morvane {

namespace {

bool IsEntry(const Editor& editor, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < editor.m_buttons.size();
}

// The Type cell became text: a separator loses its symbol and picture for good.
void SetEntryKind(Editor& editor, int row, const std::string& text) {
  if (!IsEntry(editor, row)) return;
  ButtonEntry& entry = editor.m_buttons[row];
  entry.Kind = text;
  if (text != kSeparatorKind) return;
  if (editor.m_rows.IsRow(row)) {
    ButtonRow& cells = editor.m_rows.At(row);
    cells.id.clear();
    cells.image.clear();
    cells.picture = -1;
  }
  entry.Command.clear();
  entry.ImageFile.clear();
  entry.ImageIndex = -1;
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
  if (!IsEntry(editor, row) || editor.m_buttons[row].Kind != kButtonKind) return true;
  editor.m_buttons[row].Command = symbol;
  editor.m_buttons[row].IsNew = 1;
  return true;
}

}  // namespace

std::string CommandSymbol(const std::string& text) {
  std::string symbol = TrimWhiteSpace(text);
  std::replace(symbol.begin(), symbol.end(), ' ', '_');
  return symbol;
}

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
