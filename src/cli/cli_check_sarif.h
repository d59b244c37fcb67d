#pragma once

#include <string>
#include <vector>

#include "lint/finding.h"

namespace morvane::cli {

// The findings as a SARIF 2.1.0 log of one run, for code-scanning services: a rule for each code
// the check has, a result for each finding, its file as a URI from the current folder.
std::string FindingsSarif(const std::vector<lint::Finding>& findings);

}  // namespace morvane::cli
