#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// How a C integer literal is written, so that a changed value can be written the same way.
struct IntegerForm {
  int base = 10;             // 10, 16 (0x) or 8 (a leading 0)
  bool upperPrefix = false;  // 0X rather than 0x
  bool upperDigits = false;  // A-F rather than a-f
  std::size_t digits = 1;    // digits written, leading zeros included
  std::string suffix;        // u, L, UL, ... as written
  bool operator==(const IntegerForm&) const = default;
};

struct CInteger {
  long long value = 0;
  IntegerForm form;
};

// A whole token read as a C integer literal: decimal, 0x hex or octal, with an unsigned and a
// long suffix in either order. Nothing for anything else, a sign included, or a value too big
// for long long.
std::optional<CInteger> ParseCInteger(std::string_view token);

// The value written in the form: a hex or octal value keeps its zero padding (a value too long for
// it keeps every digit); a decimal one has none.
std::string FormatCInteger(long long value, const IntegerForm& form);

}  // namespace morvane
