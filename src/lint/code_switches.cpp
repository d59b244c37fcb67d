/*
 * Splits a comma-separated list into codes and turns them into switches, refusing unknown ones.
 */
#include "lint/code_switches.h"

#include "base/strings.h"
#include "lint/check_codes.h"

namespace morvane::lint {

std::vector<std::string> CodesOf(std::string_view list) {
  std::vector<std::string> codes;
  for (std::size_t at = 0; at <= list.size();) {
    const std::size_t comma = std::min(list.find(',', at), list.size());
    // Empty entries are skipped, so "a, ,b" gives two codes and an empty list none.
    const std::string_view code = TrimBlanks(list.substr(at, comma - at));
    if (!code.empty()) codes.emplace_back(code);
    at = comma + 1;
  }
  return codes;
}

CodeSwitches ParseCodeSwitches(std::string_view list, bool on) {
  CodeSwitches parsed;
  for (const std::string& code : CodesOf(list)) {
    // Returns an empty switch list, dropping the codes already accepted.
    if (!FindCheckCode(code)) return {{}, "the check has no code \"" + code + "\""};
    parsed.switches.push_back({code, on});
  }
  return parsed;
}

}  // namespace morvane::lint
