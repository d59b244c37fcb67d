#pragma once

#include <functional>

#include "editing/editor.h"

namespace morvane {

// Runs an edit as one step of the toolbar's history. An edit that leaves the entries as they were
// leaves no step, nor does one that loads or starts another toolbar; an edit run inside another
// is part of the outer one's step.
void RecordEdit(Editor& editor, const std::function<void(Editor&)>& edit);

// One step back or forward: the entries and rows of that step come back and the views are
// rebuilt from them. False when there is no step to take.
bool UndoEdit(Editor& editor);
bool RedoEdit(Editor& editor);

}  // namespace morvane
