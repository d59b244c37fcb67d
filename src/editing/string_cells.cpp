#include "editing/string_cells.h"

namespace morvane {

namespace {

// The command whose strings a row shows; empty when it has none.
std::string RowCommand(const Editor& editor, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= editor.m_buttons.size()) return "";
  const ButtonEntry& entry = editor.m_buttons[row];
  return entry.IsButton() ? entry.Command : "";
}

}  // namespace

std::vector<ButtonStrings> RowStrings(const Editor& editor) {
  std::vector<ButtonStrings> strings;
  for (int row = 0; row < editor.m_rows.Count(); ++row) {
    const std::string command = RowCommand(editor, row);
    strings.push_back(command.empty() ? ButtonStrings{} : editor.m_strings.Of(command));
  }
  return strings;
}

bool SetRowString(Editor& editor, int row, StringPart part, const std::string& text) {
  const std::string command = RowCommand(editor, row);
  if (command.empty()) return false;
  ButtonStrings strings = editor.m_strings.Of(command);
  (part == StringPart::Prompt ? strings.prompt : strings.tooltip) = text;
  editor.m_strings.Set(command, std::move(strings));
  return true;
}

void CarryStrings(Editor& editor, const std::string& before, const std::string& after) {
  if (before == after || after.empty()) return;
  const ButtonStrings strings = editor.m_strings.Of(before);
  if (!strings.IsEmpty()) editor.m_strings.Set(after, strings);
}

}  // namespace morvane
