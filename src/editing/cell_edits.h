#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

enum class ButtonColumn { Type = 0, Id = 1, Image = 2, Prompt = 3, Tooltip = 4 };

// A cell of the buttons list was edited in place: the row takes the new text. Returns whether the
// edit reached an entry's field (the Type and Id columns) or its command's strings (the Prompt and
// Tooltip columns). An Id that does not make a C identifier of 1 to 64 characters
// (kSymbolRuleMessage) is refused: the row gets the entry's symbol back.
bool CellChanged(Editor& editor, int row, int column, const std::string& text);

// Whether an Id cell's editor may hold the text: typing on can still make it a symbol.
bool AcceptsSymbolText(const std::string& text);

}  // namespace morvane
