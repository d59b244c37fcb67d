/*
 * Tests for and trims spaces and tabs alone, so a carriage return at a line's end stays.
 */
#include "rcread/text_scan.h"

namespace morvane {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // Text of blanks only ends here, as substr would throw on npos.
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace morvane
