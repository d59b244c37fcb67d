#pragma once

#include <string>
#include <vector>

#include "editing/editor.h"
#include "model/command_strings.h"

namespace morvane {

// The prompt and tooltip row i of the buttons list shows: the strings of entry i's command;
// empty ones for a separator and a button without a command.
std::vector<ButtonStrings> RowStrings(const Editor& editor);

// The Prompt or Tooltip cell of a row was edited in place: that part of the strings of the
// row's command, and so of every button with that command. False, with nothing changed, for a
// row without a command.
bool SetRowString(Editor& editor, int row, StringPart part, const std::string& text);

// A button's command became after: the strings it showed go with it (when it had any); those
// of the old command stay for the other buttons and script entries that use it.
void CarryStrings(Editor& editor, const std::string& before, const std::string& after);

}  // namespace morvane
