#pragma once

#include <set>
#include <string>
#include <vector>

namespace morvane::lint {

// Every identifier the script's MENU, MENUEX and ACCELERATORS resources name in their bodies
// (string literals and comments left out).
std::set<std::string> MenuAndAcceleratorSymbols(const std::vector<std::string>& script);

}  // namespace morvane::lint
