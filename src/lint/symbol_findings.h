#pragma once

#include <vector>

#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// The button symbols of the checked toolbars: each defined by a header (the project's header, a
// further symbol file or the framework's symbols), and no two different ones, nor one and a
// framework command, with the same value as 16-bit command IDs.
void AddSymbolFindings(const ProjectView& project, std::vector<Finding>& findings);

}  // namespace morvane::lint
