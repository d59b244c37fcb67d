#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/editor.h"

namespace morvane {

// The project files Generate writes: with "replaceof" on, the script and the header; when the
// toolbar has buttons, the strip and the checked variants (greyed, true colour, hot).
std::vector<std::string> GenerateTargets(const Editor& editor);

// The ".old" copy Generate keeps of a target: with "replaceof" on, of one that is there.
std::optional<std::string> BackupOf(const Editor& editor, const std::string& target);

// The refusal of a target, or of its ".old" copy, that is a FIFO or a device: "X is not a regular
// file.". A folder in the way is left to the transaction, which tells the step that failed.
std::optional<std::string> OddTargetProblem(const Editor& editor);

// The refusal of a checked variant that is another file of the project: the file of a BITMAP
// resource of the script (another toolbar's strip, say), the script or the header. Paths are
// compared resolved, without regard to case.
std::optional<std::string> TakenVariantProblem(const Editor& editor);

}  // namespace morvane
