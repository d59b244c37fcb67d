#pragma once

#include <array>

namespace morvane {

// Pixel widths of the buttons list's Type, Id and Image columns for a list of that width:
// 25, 30 and 45 hundredths of the width less 4 (whole hundredths only).
std::array<int, 3> ButtonColumnWidths(int listWidth);
// Widths of the Prompt and Tooltip columns that follow them: 45 and 30 hundredths, so the list
// scrolls sideways to them.
std::array<int, 2> StringColumnWidths(int listWidth);

// Width of the library list's one column.
int LibraryColumnWidth(int listWidth);

}  // namespace morvane
