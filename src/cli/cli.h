#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace morvane::cli {

// The whole tool: the words after the program name in, the exit status out.
int RunCli(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace morvane::cli
