#pragma once

#include <optional>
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

// A picture file in the image list: the file it was read from (the file itself or a resized copy
// of it) and the index of its picture.
struct ImportedPicture {
  std::string source;
  int picture = -1;
};

// Loads a picture file into the image list, as ImportSource chooses it. A picture smaller than the
// button is centred on it. A picture with an alpha plane keeps its own transparency; any other one
// has its mask colour made transparent. Nothing when no picture was imported.
std::optional<ImportedPicture> ImportPicture(Editor& editor, const std::string& path, bool offered);

// The refresh's import of an entry's picture file: its row goes in at row (-1 appends). Returns the
// picture's index, -1 when nothing was imported.
int ImportImageFile(Editor& editor, const std::string& path, int row);

// A picture file the person brings in becomes a new button at place at of the entries, named after
// the file (see ToolbarEdits::InsertPicture), its row inserted at row (-1 appends). False when
// nothing was imported.
bool ImportPictureButton(Editor& editor, const std::string& path, int at, int row);

}  // namespace morvane
