#pragma once

#include <vector>

#include "lint/check_options.h"
#include "lint/finding.h"
#include "lint/input_problem.h"
#include "lint/project_view.h"
#include "lint/source_index.h"

namespace morvane::lint {

// With --sources: each button symbol that no source file below the folders names (the headers
// the check read aside) and no *_RANGE macro of theirs spans, found once, at its first button.
// The framework's own commands are never found. A folder that cannot be read is a problem, and
// then nothing is found.
void AddUnusedFindings(const ProjectView& project, const CheckOptions& options, SourceIndex& index,
                       std::vector<Finding>& findings, std::vector<InputProblem>& problems);

}  // namespace morvane::lint
