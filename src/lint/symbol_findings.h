#pragma once

#include <vector>

#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// The button symbols of the checked toolbars: each defined by a header (resource.h, a further
// symbol file or the standard symbols), no two different ones with the same value, and each
// used by a menu or an accelerator of the script.
void AddSymbolFindings(const ProjectView& project, std::vector<Finding>& findings);

}  // namespace morvane::lint
