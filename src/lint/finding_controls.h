#pragma once

#include <string_view>
#include <vector>

#include "lint/check_options.h"
#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// Whether the options check the code: as the code is by default (symbol-unused with --sources
// only), then as each switch of it says, in order.
bool IsCodeOn(const CheckOptions& options, std::string_view code);

// Keeps the findings whose codes are on and that no suppression comment of their file turns off,
// each an error under --warnings-as-errors.
void ApplyControls(const CheckOptions& options, const ProjectView& project,
                   std::vector<Finding>& findings);

}  // namespace morvane::lint
