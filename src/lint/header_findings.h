#pragma once

#include <vector>

#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// The headers' definitions: no symbol defined twice with different values, and resource.h's
// _APS_NEXT_COMMAND_VALUE above every command value its own definitions use.
void AddHeaderFindings(const ProjectView& project, std::vector<Finding>& findings);

// The headers that were read, the further symbol files first, so that where resource.h
// disagrees with one of them the finding points into resource.h.
std::vector<const HeaderFile*> HeadersInOrder(const ProjectView& project);

}  // namespace morvane::lint
