#pragma once

#include <string>

namespace morvane::lint {

enum class Severity { Error, Warning };

// Where a finding stands: the file as the check names it, its line and column from 1 (column 1
// when no column applies).
struct Place {
  std::string file;
  int line = 1;
  int column = 1;
  bool operator==(const Place&) const = default;
};

// One fault the check found: where, how bad, a short stable code, the symbol or toolbar it is
// about (what a baseline matches it by, with its code and file), what is wrong and what to do.
struct Finding {
  Place place;
  Severity severity = Severity::Error;
  std::string code;
  std::string subject;
  std::string text;
  std::string fix;
  bool operator==(const Finding&) const = default;
};

// "1 cell", "2 cells".
inline std::string CountOf(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

inline const char* SeverityName(Severity severity) {
  return severity == Severity::Error ? "error" : "warning";
}

}  // namespace morvane::lint
