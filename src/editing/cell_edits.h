#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

enum class ButtonColumn { Type = 0, Id = 1, Image = 2, Prompt = 3, Tooltip = 4 };

// A cell of the buttons list was edited in place: the row already shows the new text. Returns
// whether the edit reached an entry's field (the Type and Id columns) or its command's strings
// (the Prompt and Tooltip columns).
bool CellChanged(Editor& editor, int row, int column, const std::string& text);

}  // namespace morvane
