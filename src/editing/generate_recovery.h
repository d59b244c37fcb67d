#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/ui.h"

namespace morvane {

inline constexpr char kGenerateCompletedMessage[] =
    "The last Generate of this script was interrupted.\nIts files have now all been written.";
inline constexpr char kGenerateRolledBackMessage[] =
    "The last Generate of this script was interrupted.\nIts files are back as they were before it.";

// The files a Generate of the script may write, as resolved paths (ResolvedPath): the script,
// the header beside it, the strip of every toolbar of the script (and of its staged file, when
// the targets hold the script: a new toolbar's BITMAP line is only there), each strip's "_TC",
// "_GR" and "_HT" variants, and the ".old" of each.
std::set<std::string> GenerateWrites(const std::string& scriptPath,
                                     const std::vector<std::string>& targets);

// Whether a Generate of the script was stopped half way: its journal is beside it.
bool HasInterruptedGenerate(const std::string& scriptPath);

// For the caller that holds the script's Generate lock: a Generate of the script that was stopped
// half way is finished or undone, as its journal says, over the files GenerateWrites names, and
// the person told which. False, after the refusal or the system's text, when its journal cannot
// be carried out.
bool RecoverInterruptedGenerate(Ui& ui, const std::string& scriptPath, FileSystem& files);

// The same when the script is opened, the lock taken first without waiting: while another
// Generate holds it, its journal is left as it is and the person told so.
void RecoverOnOpen(Ui& ui, const std::string& dataFolder, const std::string& scriptPath);

}  // namespace morvane
