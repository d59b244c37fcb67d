#pragma once

#include <string>
#include <vector>

#include "lint/check_options.h"
#include "lint/finding.h"

namespace morvane::lint {

// Checks a project's toolbars: reads the script, the resource.h beside it, the further symbol
// files and every strip, writes nothing, and returns what is wrong, sorted by file and line.
// Files are named as the script path names them (a relative script gives relative names).
std::vector<Finding> CheckProject(const std::string& scriptPath, const CheckOptions& options);

}  // namespace morvane::lint
