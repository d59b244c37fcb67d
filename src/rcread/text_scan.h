#pragma once

#include <string>

namespace morvane {

// Blanks are spaces and tabs, as resource scripts and headers use them.
bool IsBlank(char c);
std::string TrimBlanks(const std::string& text);

}  // namespace morvane
