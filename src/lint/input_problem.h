#pragma once

#include <string>

namespace morvane::lint {

// An input the check cannot read (a script, a header or folder the person named): no finding of
// the project but a failure of the run.
struct InputProblem {
  std::string file;
  std::string text;
  bool operator==(const InputProblem&) const = default;
};

}  // namespace morvane::lint
