#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

// Rebuilds the image list, the rows, the preview toolbar and the strip preview from the button
// entries. False when it stopped on a failure it reported.
bool RefreshViews(Editor& editor);

// The preview toolbar and the strip preview as the entries stand now, with the pictures the image
// list holds: every edit leaves them showing the toolbar as it is (a drag in the preview reports
// positions in the entries). Nothing before the first refresh.
void ShowEntriesInPreview(Editor& editor);

// Loads a picture file into the image list and inserts its row at row (-1 appends). With an
// entry, fills it as a new button for that picture, named after the file (made new to the toolbar
// and the project), offering first to resize a picture larger than the button (OfferResize). A
// picture smaller than the button is centred on it. A picture with an alpha plane keeps its own
// transparency; any other one has its mask colour made transparent. Returns the picture's index,
// -1 when nothing was imported.
int ImportImageFile(Editor& editor, const std::string& path, ButtonEntry* entry, int row);

}  // namespace morvane
