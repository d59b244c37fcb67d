#pragma once

#include <string>

namespace morvane {

// The tool tip of a main toolbar button: the second line of the command's string, at most 79
// characters; empty for a command without a string.
std::string ToolTipText(int command);

}  // namespace morvane
