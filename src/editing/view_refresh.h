#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

// Rebuilds the image list, the rows, the preview toolbar and the strip preview from the button
// entries. False when it stopped on a failure it reported.
bool RefreshViews(Editor& editor);

// Loads a picture file into the image list and inserts its row at row (-1 appends). With an
// entry, fills it as a new button for that picture, offering first to resize a picture larger
// than the button (OfferResize). A picture with an alpha plane keeps its own transparency; any
// other one has its mask colour made transparent. Returns the picture's index, -1 when nothing
// was imported; a picture narrower than the button is reported.
int ImportImageFile(Editor& editor, const std::string& path, ButtonEntry* entry, int row);

// The warning for a picture file narrower than the button it is for.
std::string NarrowPictureMessage(const std::string& path, int width, const std::string& button,
                                 int buttonWidth);

}  // namespace morvane
