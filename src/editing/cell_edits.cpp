#include "editing/cell_edits.h"

#include "editing/document_edits.h"
#include "editing/view_refresh.h"
#include "model/toolbar_rules.h"

namespace morvane {

namespace {

// The Type cell became text: the row's other cells follow the entry, a separator's for good.
void SetEntryKind(Editor& editor, int row, const std::string& text) {
  const std::optional<EntryKind> kind = KindOfText(text);
  if (!kind || EntryProblem(editor.Document(), row)) return;
  const bool named = !editor.Document().Entries()[row].Command.empty();
  EditsOf(editor).SetKind(row, *kind);
  ButtonRow& cells = editor.Rows().At(row);
  if (*kind == EntryKind::Separator) {
    cells.id.clear();
    cells.image.clear();
    cells.picture = -1;
  } else if (!named) {
    cells.id = editor.Document().Entries()[row].Command;
  }
  ShowEntriesInPreview(editor);
}

// The Id cell became text. A text that is no symbol leaves the entry and gives the cell its
// symbol back; any other stays in the cell as typed until the next refresh.
bool SetEntryCommand(Editor& editor, int row, const std::string& text) {
  if (EditsOf(editor).SetCommand(row, text).refusal == Refusal::BadSymbol) {
    if (!EntryProblem(editor.Document(), row)) {
      editor.Rows().At(row).id = editor.Document().Entries()[row].Command;
    }
    return false;
  }
  editor.Rows().At(row).id = text;
  return true;
}

}  // namespace

bool AcceptsSymbolText(const std::string& text) {
  const std::string symbol = CommandSymbol(text);
  return symbol.empty() || IsAllowedSymbol(symbol);
}

bool CellChanged(Editor& editor, int row, int column, const std::string& text) {
  if (!editor.Rows().IsRow(row)) return false;
  switch (static_cast<ButtonColumn>(column)) {
    case ButtonColumn::Type:
      editor.Rows().At(row).type = text;
      SetEntryKind(editor, row, text);
      return true;
    case ButtonColumn::Id:
      return SetEntryCommand(editor, row, text);
    case ButtonColumn::Image:
      break;
    case ButtonColumn::Prompt:
      return EditsOf(editor).SetString(row, StringPart::Prompt, text).refusal == Refusal::None;
    case ButtonColumn::Tooltip:
      return EditsOf(editor).SetString(row, StringPart::Tooltip, text).refusal == Refusal::None;
  }
  return false;
}

}  // namespace morvane
