#pragma once

#include <string>
#include <utility>

namespace morvane::lint {

enum class Severity { Error, Warning };

// One fault the check found: where (the file at fault and its line from 1, 0 when no line
// applies), how bad, a short stable code, what is wrong and what to do about it.
struct Finding {
  std::string file;
  int line = 0;
  Severity severity = Severity::Error;
  std::string code;
  std::string text;
  std::string fix;
  bool operator==(const Finding&) const = default;
};

inline Finding ErrorAt(std::string file, int line, std::string code, std::string text,
                       std::string fix) {
  return {std::move(file), line, Severity::Error, std::move(code), std::move(text), std::move(fix)};
}

inline Finding WarningAt(std::string file, int line, std::string code, std::string text,
                         std::string fix) {
  return {std::move(file), line,          Severity::Warning, std::move(code),
          std::move(text), std::move(fix)};
}

// "1 cell", "2 cells".
inline std::string CountOf(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

inline const char* SeverityName(Severity severity) {
  return severity == Severity::Error ? "error" : "warning";
}

}  // namespace morvane::lint
