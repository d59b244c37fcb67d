#pragma once

#include "bitmaps/strip_depth.h"
#include "bitmaps/strip_format.h"
#include "bitmaps/strip_saving.h"
#include "editing/editor.h"

namespace morvane {

// The depth Save proposes for a strip of the format: its own, true colour for 24 and 32 bits.
DepthChoice DepthChoiceOf(StripFormat format);

// The Save command: refreshes the views, then writes the toolbar's strip alone to the bitmap
// file name in the chosen colour depth (16 and 256 colours with error diffusion). An existing file
// of the project is replaced only after a question (No by default), and kept as ".old" with
// "replaceof" on. Does nothing while no toolbar with a bitmap is loaded or made. True when the file
// was written.
[[nodiscard]] bool SaveStripBitmap(Editor& editor);

}  // namespace morvane
