#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

// Rebuilds the image list, the rows, the preview toolbar and the strip preview from the button
// entries. False when it stopped on a failure it reported.
bool RefreshViews(Editor& editor);

// Loads a picture file into the image list and inserts its row at row (-1 appends). With an
// entry, fills it as a new button for that picture, offering first to resize a picture larger
// than the button (OfferResize). Returns the picture's index, -1 when nothing
// was imported.
int ImportImageFile(Editor& editor, const std::string& path, ButtonEntry* entry, int row);

}  // namespace morvane
