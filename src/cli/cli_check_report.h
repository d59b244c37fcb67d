#pragma once

#include <string>
#include <vector>

#include "lint/finding.h"

namespace morvane::cli {

// What a finding says, and what to do: "TEXT (fix: FIX)".
std::string FindingMessage(const lint::Finding& finding);

// One finding a line, as compilers write them: "FILE:LINE:COLUMN: error: TEXT (fix: FIX) [CODE]".
std::string FindingsText(const std::vector<lint::Finding>& findings);

// The findings as a JSON array of objects with file, line, column, severity, code, text and fix.
std::string FindingsJson(const std::vector<lint::Finding>& findings);

}  // namespace morvane::cli
