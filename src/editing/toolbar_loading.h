#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editing/editor.h"

namespace morvane {

// Loads a toolbar from the script's lines (read from scriptPath): parses its block, reads its strip
// (with the true colours of the "_TC" variant beside it in each cell where the two are in step,
// see WithTrueColourCells; the cells that are not are told), cuts it into the image list, writes
// one picture file per button into the editor's work folder and fills the rows. Remembers the strip
// file's format and the strip's cells beyond the buttons. A strip narrower than one cell is
// reported and leaves the buttons without pictures; buttons beyond the strip's cells get a copy of
// its first one, and are named in a warning. False for an empty ID, a failed parse or an unreadable
// strip.
bool LoadToolbarBitmap(Editor& editor, const std::string& scriptPath,
                       const std::vector<std::string_view>& script, const std::string& toolbarId);

// The warning for a strip file narrower than one button.
std::string NarrowStripMessage(const std::string& path, int width, int buttonWidth);

// Writes a cell of the editor's image list as the named file of its work folder.
bool WriteCellFile(const Editor& editor, int cell, imagekit::Rgb maskColour,
                   const std::string& name);

// Sets the variant paths beside the editor's strip.
void DeriveVariantPaths(Editor& editor);

}  // namespace morvane
