#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lint/check_options.h"
#include "lint/finding.h"
#include "lint/input_problem.h"
#include "lint/project_view.h"
#include "rcread/script_lexer.h"

namespace morvane::lint {

// The headers a check of the script's toolbars reads.
struct ProjectHeaders {
  std::optional<HeaderFile> header;
  std::vector<HeaderFile> symbolFiles;
  std::optional<Finding> missing;  // header-missing, when no header was found
  std::vector<InputProblem> problems;
};

// The project's header is --header's, else the first header the script's live #include "…"
// lines name that is there (found without regard to case from the script's folder) and defines
// an _APS_NEXT_ counter, else the first that is there at all; the other included headers that
// are there and the --id-file ones are further symbol files, as the compiler reads them too.
ProjectHeaders ReadProjectHeaders(const std::string& scriptPath, const LexedScript& script,
                                  const CheckOptions& options);

}  // namespace morvane::lint
