#pragma once

#include "base/file_system.h"

namespace morvane::cli {

// The file operations Generate's transaction goes through. A test hook: with MORVANE_FAULT_STEP=N
// in the environment the tool kills itself at the Nth step of that transaction (a write there is
// first cut to half its bytes), so that a test can see what a kill at that moment leaves and how
// the next run recovers. Without the variable, the system's files.
FileSystem& GenerateFileSystem();

}  // namespace morvane::cli
