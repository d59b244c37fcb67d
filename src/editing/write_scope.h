#pragma once

#include <optional>
#include <string>

#include "editing/editor.h"

namespace morvane {

// Whether path lies inside folder once both are resolved: links followed and "." and ".."
// taken out, so that "res/../.." and a link that leads elsewhere count as outside.
bool IsInsideFolder(const std::string& path, const std::string& folder);

// The refusal of a temp folder that is the script's own folder or lies inside it: the editor's
// work folder there would show among the project's files while it lives. Nothing when it lies
// elsewhere.
std::optional<std::string> TempFolderPlaceProblem(const std::string& tempFolder,
                                                  const std::string& scriptPath);

// Before Generate writes anything. Refused, with a message: a temp folder inside the project, a
// file to write that is not a regular file, a checked variant that is another file of the project
// (see GenerateTargets). Then every file it would write (the script and the header, the strip and
// the checked variants, and their ".old" copies) lies, once links are followed, inside the
// script's folder tree or the temp folder, or was chosen by the person in a file dialog. One that
// does not is refused with a message, or asked about (No by default), or let through, as
// m_outsideWrites says. True when Generate may go on.
bool ConfirmWriteScope(Editor& editor);

}  // namespace morvane
