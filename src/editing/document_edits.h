#pragma once

#include "editing/editor.h"
#include "model/toolbar_edits.h"

namespace morvane {

// The edits of the editor's document; the symbols they make are new to the project's header too
// (a header that cannot be read defines nothing to avoid: Generate tells about it).
ToolbarEdits EditsOf(Editor& editor);

}  // namespace morvane
