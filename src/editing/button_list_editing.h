#pragma once

#include "editing/editor.h"

namespace morvane {

// The button list's commands and buttons, each one edit of the document (ToolbarEdits). Each
// keeps the rows and the entries in step, and the preview showing the entries; only
// DeleteSelectedEntry and MoveEntry refresh every view.

// A new button "IDR_BUTTON_<count>" at the end.
void AddNewButton(Editor& editor);
// A new button before the selected row (at the end when none is selected); the selection moves
// down with its row.
void InsertNewButton(Editor& editor);
// A separator before the selected row (at the end when none is selected), as InsertNewButton
// places a button.
void InsertSeparator(Editor& editor);
// Asks, then removes the selected entry and refreshes; the row at its place (or the last) is
// selected afterwards. True when something was deleted.
bool DeleteSelectedEntry(Editor& editor);

void MoveEntryToTop(Editor& editor);
void MoveEntryUp(Editor& editor);
void MoveEntryDown(Editor& editor);
void MoveEntryToBottom(Editor& editor);

// Moves an entry so that it ends at index to, then refreshes. Does nothing when either index is
// not an entry (a view drawn before the entries changed may report one).
void MoveEntry(Editor& editor, int from, int to);

}  // namespace morvane
