#pragma once

#include "editing/editor.h"

namespace morvane {

// The Scan command: loads the toolbar named by the toolbar-ID text and refreshes the views; the
// loaded toolbar is unmodified. Changes to the toolbar it replaces are dealt with first. False
// when it stopped (declined, or the load failed and was reported; the editor then holds no
// toolbar and shows none).
bool ScanToolbar(Editor& editor);

}  // namespace morvane
