#pragma once

#include "editing/editor.h"

namespace morvane {

// The entries as they are now are the ones in the project: after a Scan, when a bitmap has become
// a new toolbar, and after a Generate that replaced the project's script. Loading or starting a
// toolbar forgets the history, with its empty entries as the saved ones.
void MarkToolbarSaved(Editor& editor);

// Whether the entries differ from the ones last loaded from or put into the project. Undoing back
// to them clears the mark.
bool IsToolbarModified(const Editor& editor);

}  // namespace morvane
