#pragma once

#include <string>
#include <vector>

namespace morvane {

// The names the project's header defines, which no symbol the program makes may take; none when
// it cannot be read (Generate tells about it).
std::vector<std::string> HeaderNames(const std::string& headerPath);

}  // namespace morvane
