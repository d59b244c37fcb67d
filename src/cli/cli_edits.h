#pragma once

#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/cli_session.h"

namespace morvane::cli {

// Applies the edits in order through the operations the window runs for them. Throws
// UsageError for an index outside the entries, a string for an entry that is no button with a
// symbol, or a file that is no readable picture, before anything is written into the project.
void ApplyEdits(Session& session, const std::vector<Edit>& edits);

// Writes a button's picture file to target as BMP (the file itself) or PNG.
bool ExportPicture(const std::string& source, const std::string& target, const std::string& format);

}  // namespace morvane::cli
