#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

inline constexpr char kCantUpdateMessage[] = "Can't update resource file!";
inline constexpr char kMergedMessage[] = "Toolbar correctly merged with project!";

// The Generate command: rewrites the script's toolbar block (or inserts a new toolbar) and the
// header's definitions into the temp folder; with "replaceof" on, backs both project files up as
// ".old" and replaces them; then writes the strip at the format its file had (16 colours for a new
// toolbar) and the checked variants (greyed, true colour, hot) into the project. Every outcome is
// told through the Ui; true when it ends with the merged message. A new toolbar that has gone into
// the project's script stops being new, so the next Generate replaces its block.
bool GenerateToolbar(Editor& editor);

// The header with the toolbar's new symbols, as the header's name in the temp folder. False in
// image-list mode, when the known symbols cannot be collected, or when the header cannot be
// written.
bool WriteIdsToResource(const Editor& editor, const std::string& headerPath);

// The Merge IDs command: the header with the toolbar's new symbols, in the temp folder only.
bool MergeIds(Editor& editor);

}  // namespace morvane
