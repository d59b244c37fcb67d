#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

// The size of the library list's thumbnails for the loaded toolbar.
ThumbnailSize LibraryListThumbnailSize(const Editor& editor);

// Rebuilds the library rows and thumbnails from the folder (with trailing separator), at the
// loaded toolbar's thumbnail size, reading only files the editor's cache does not hold; a missing
// folder leaves them empty.
void RefreshLibraryList(Editor& editor, const std::string& folder);

// Shows what a fill of the library list made (the rows keep their filter).
void ShowLibraryContent(Editor& editor, LibraryListContent content);

// Writes the selected button's picture into the library folder as a BMP named after its command,
// asking before it replaces a file. Nothing for a separator, a button without picture or without
// a selection. True when a file was written: the library list is then due for a fill.
bool SaveImageInLibrary(Editor& editor);

}  // namespace morvane
