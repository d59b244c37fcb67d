#pragma once

#include <string>
#include <vector>

#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// One BUTTON line of a checked toolbar that names its command by a symbol.
struct ButtonUse {
  std::string symbol;
  std::string toolbarId;
  Place place;  // at the symbol
};

// The button symbols of the checked toolbars, in the order the toolbars and their lines come.
std::vector<ButtonUse> ButtonUses(const ProjectView& project);

}  // namespace morvane::lint
