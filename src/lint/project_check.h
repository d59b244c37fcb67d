#pragma once

#include <string>
#include <vector>

#include "lint/check_options.h"
#include "lint/finding.h"
#include "lint/input_problem.h"
#include "lint/source_index.h"

namespace morvane::lint {

struct ScriptCheck {
  std::vector<Finding> findings;  // sorted by file and line
  std::vector<InputProblem> problems;
  std::vector<std::string> undeclaredToolbars;  // of those the options name
  bool scriptRead = false;
};

// Checks a project's toolbars: reads the script, its headers, the sources and every strip,
// writes nothing, and returns what is wrong, under the options' controls. Files are named as the
// script path names them (a relative script gives relative names). A script without toolbars to
// check needs nothing else.
ScriptCheck CheckProject(const std::string& scriptPath, const CheckOptions& options,
                         SourceIndex& sources);
ScriptCheck CheckProject(const std::string& scriptPath, const CheckOptions& options);

}  // namespace morvane::lint
