#pragma once

#include "bitmaps/strip_saving.h"
#include "editing/editor.h"

namespace morvane {

// The Save command: refreshes the views, then writes the toolbar's strip alone to the bitmap
// file name in the chosen colour depth (16 and 256 colours with error diffusion). Does nothing
// while no toolbar with a bitmap is loaded or made.
void SaveStripBitmap(Editor& editor);

}  // namespace morvane
