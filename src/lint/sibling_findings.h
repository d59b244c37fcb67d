#pragma once

#include <vector>

#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// A checked toolbar and its checked sibling of the same ID with "_256" appended, which the
// framework shows instead on deeper screens: the same entries, and then the same number of strip
// cells, found at the sibling's TOOLBAR line.
void AddSiblingFindings(const ProjectView& project, std::vector<Finding>& findings);

}  // namespace morvane::lint
