#pragma once

#include <QKeySequence>
#include <vector>

namespace morvane {

struct Accelerator {
  QKeySequence key;
  int command;
};

// The keyboard shortcuts of the main window. Ctrl+G and F7 generate the toolbar, as the help
// text promises. Text fields take their own editing keys (cut, undo) first, so Ctrl+X exits
// and Ctrl+Z undoes a toolbar edit only outside them.
const std::vector<Accelerator>& Accelerators();

}  // namespace morvane
