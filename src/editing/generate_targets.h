#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/editor.h"

namespace morvane {

// The project files Generate writes: with "replaceof" on, the script and the header, the strip and
// the variants it writes (the checked ones, and the "_TC" one KeepsTrueColourInStep keeps); with it
// off, none.
std::vector<std::string> GenerateTargets(const Editor& editor);

// Whether Generate writes the "_TC" variant though "Generate true color bitmap" is off: the one
// Scan reads the buttons from is there, a regular file and no other file of the project (see
// ProjectFileAt), and left as it was it would give the next Scan the pictures of before.
bool KeepsTrueColourInStep(const Editor& editor);

// The ".old" copy Generate keeps of a target: with "replaceof" on, of one that is there.
std::optional<std::string> BackupOf(const Editor& editor, const std::string& target);

// The refusal of a target, or of its ".old" copy, that is a FIFO or a device: "X is not a regular
// file.". A folder in the way is left to the transaction, which tells the step that failed.
std::optional<std::string> OddTargetProblem(const Editor& editor);

// The refusal of a variant Generate writes that is another file of the project (see
// ProjectFileAt).
std::optional<std::string> TakenVariantProblem(const Editor& editor);

// What the file is when it is one of the project a variant must not be written over: "the bitmap of
// ID" for the file of a BITMAP resource of the script (another toolbar's strip, say), "the script",
// "the header". Paths are compared resolved, without regard to case; nothing for any other file.
std::optional<std::string> ProjectFileAt(const Editor& editor, const std::string& path);

}  // namespace morvane
