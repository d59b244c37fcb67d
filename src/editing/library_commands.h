#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

// Rebuilds the library rows and thumbnails from the folder (with trailing separator); a missing
// folder leaves them empty.
void RefreshLibraryList(Editor& editor, const std::string& folder);

// Writes the selected button's picture into the library folder as a BMP named after its command,
// asking before it replaces a file, and refreshes the library list. Nothing for a separator, a
// button without picture or without a selection. True when a file was written.
bool SaveImageInLibrary(Editor& editor);

}  // namespace morvane
