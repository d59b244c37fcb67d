#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "lint/check_options.h"
#include "lint/finding.h"

namespace morvane::cli {

// What check is asked to do: the scripts and folders to check, the options of the check, how to
// print the findings.
struct CheckArguments {
  std::vector<std::string> inputs;
  lint::CheckOptions options;
  std::string format = "text";  // text, json or sarif
};

// One finding a line, as compilers write them: "FILE:LINE:COLUMN: error: TEXT (fix: FIX) [CODE]".
std::string FindingsText(const std::vector<lint::Finding>& findings);
// The findings as a JSON array of objects with file, line, column, severity, code, text and fix.
std::string FindingsJson(const std::vector<lint::Finding>& findings);

// Prints the findings of the scripts; inputs that cannot be read are told on err. Exit status 2
// when there is such an input, else 1 when a finding is an error, else 0.
int RunCheck(const CheckArguments& check, std::ostream& out, std::ostream& err);

// check: RunCheck with the command line's arguments.
int CheckCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace morvane::cli
