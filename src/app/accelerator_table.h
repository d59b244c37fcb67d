#pragma once

#include <QKeySequence>
#include <vector>

namespace morvane {

struct Accelerator {
  QKeySequence key;
  int command;
};

// The keyboard shortcuts of the main window. Ctrl+G and F7 generate the toolbar, as the help
// text promises.
const std::vector<Accelerator>& Accelerators();

}  // namespace morvane
