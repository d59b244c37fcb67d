#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lint/check_options.h"

namespace morvane::lint {

// The codes of a list parted by commas, blanks around them left out.
std::vector<std::string> CodesOf(std::string_view list);

// The switches a --disable or --enable value gives: codes parted by commas, blanks around them
// allowed; a code the check does not have is told in problem, and then there are none.
struct CodeSwitches {
  std::vector<CodeSwitch> switches;
  std::string problem;
};
CodeSwitches ParseCodeSwitches(std::string_view list, bool on);

}  // namespace morvane::lint
