#pragma once

#include <string>
#include <vector>

#include "base/ui.h"

namespace morvane {

struct FileReplacement {
  std::string source;  // the file whose bytes are to stand at target
  std::string target;
};

// Puts each source's bytes in place of its target so that no target is ever left half written:
// every source is first written beside its target (same folder, target's permissions) and
// flushed to disk, and only then are the copies renamed over their targets. A target marked
// read-only is refused. False, after reporting the system's text, when a copy cannot be made
// (no target has changed then) or a rename fails.
bool ReplaceFilesAtomically(const std::vector<FileReplacement>& replacements, Ui& ui);

// Copies the file to the file's path + ".old", replacing an older backup.
bool MakeBackup(const std::string& path);

}  // namespace morvane
