#pragma once

#include <vector>

#include "editing/editor.h"
#include "model/command_strings.h"

namespace morvane {

// The prompt and tooltip row i of the buttons list shows: the strings of entry i's command;
// empty ones for a separator and a button without a command.
std::vector<ButtonStrings> RowStrings(const Editor& editor);

}  // namespace morvane
