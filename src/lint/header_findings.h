#pragma once

#include <vector>

#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// The headers' definitions: no symbol defined twice with different values, and the project
// header's _APS_NEXT_COMMAND_VALUE, and the few values after it, free.
void AddHeaderFindings(const ProjectView& project, std::vector<Finding>& findings);

// The headers that were read, the further symbol files first, so that where the project's header
// disagrees with one of them the finding points into the project's header.
std::vector<const HeaderFile*> HeadersInOrder(const ProjectView& project);

}  // namespace morvane::lint
