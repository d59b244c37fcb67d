#pragma once

#include <vector>

#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// Each checked toolbar's strip against its block: there, readable, a BMP the resource compiler
// takes, as many cells as buttons, as high as the buttons; and its variants of the same size.
// Found at the BITMAP line (at the TOOLBAR line when there is none).
void AddStripFindings(const ProjectView& project, std::vector<Finding>& findings);

// The number of BUTTON entries of a block: the cells its strip needs.
int ButtonCount(const ToolbarBlock& block);

}  // namespace morvane::lint
