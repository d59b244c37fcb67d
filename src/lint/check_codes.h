#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lint/finding.h"

namespace morvane::lint {

// A kind of finding: its code, its severity, whether it is checked unless turned off, and what it
// reports in a few words.
struct CheckCode {
  std::string_view code;
  Severity severity;
  bool onByDefault;
  std::string_view summary;
};

inline constexpr std::string_view kUnusedSymbolCode = "symbol-unused";

// Every code the check reports, errors first.
const std::vector<CheckCode>& CheckCodes();

// The code's entry; nullptr for a code the check does not have.
const CheckCode* FindCheckCode(std::string_view code);

// A finding of the code, with the severity the code has.
Finding FindingOf(Place place, const std::string& code, std::string subject, std::string text,
                  std::string fix);

}  // namespace morvane::lint
