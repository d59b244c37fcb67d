#pragma once

#include <string>
#include <vector>

#include "lint/input_problem.h"

namespace morvane::lint {

struct ScriptInputs {
  std::vector<std::string> scripts;
  std::vector<InputProblem> problems;
};

// The scripts a run checks: a file as it is named, a folder as every .rc file below it (the
// extension in any case), in name order, named from the folder as given.
ScriptInputs ScriptsOf(const std::vector<std::string>& inputs);

}  // namespace morvane::lint
