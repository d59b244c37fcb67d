#pragma once

#include <vector>

#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// Blocks left without END, toolbars without a usable button size, and one toolbar ID whose
// blocks differ.
void AddBlockFindings(const ProjectView& project, std::vector<Finding>& findings);

}  // namespace morvane::lint
