#pragma once

#include <string>
#include <vector>

#include "lint/check_options.h"
#include "lint/finding.h"
#include "lint/input_problem.h"

namespace morvane::lint {

struct CheckRun {
  std::vector<Finding> findings;       // script by script, those of their baselines left out
  std::vector<Finding> baselined;      // those left out
  std::vector<InputProblem> problems;  // each once
};

// Checks every script the inputs name (see ScriptsOf), each under the options of its config file
// (see FindConfigFile) and then the given ones; one script that cannot be read stops none of the
// others. A --toolbar is a problem when no script declares it.
CheckRun RunCheck(const std::vector<std::string>& inputs, const CheckOptions& options);

}  // namespace morvane::lint
