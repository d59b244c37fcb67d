#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "lint/finding.h"

namespace morvane::cli {

// One finding a line, as compilers write them: "FILE:LINE: error: TEXT (fix: FIX) [CODE]".
std::string FindingsText(const std::vector<lint::Finding>& findings);
// The findings as a JSON array of objects with file, line, severity, code, text and fix.
std::string FindingsJson(const std::vector<lint::Finding>& findings);

// check: prints the project's findings; exit status 1 when one of them is an error.
int CheckCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace morvane::cli
