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
  std::string writeBaseline;    // records the findings there
};

// Prints the findings of the scripts, inputs that cannot be read told on err. Exit status
// 2 when there is such an input (or the baseline cannot be written), else 0 when the baseline was
// written or no finding is an error, else 1.
int CheckScripts(const CheckArguments& check, std::ostream& out, std::ostream& err);
// CheckScripts with the command line's arguments.
int CheckCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace morvane::cli
