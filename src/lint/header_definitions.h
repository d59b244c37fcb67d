#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvane::lint {

// Where a definition stands among a header's #if groups: per enclosing group its number in the
// file and the branch (0 for #if, then one more per #elif or #else).
struct Branch {
  int group = 0;
  int branch = 0;
  bool operator==(const Branch&) const = default;
};

// One object-like "#define NAME VALUE" line of a header, as a C preprocessor reads it (blanks
// before and after "#" allowed, comments removed).
struct Definition {
  std::string name;
  std::string value;                // the text after the name, trimmed; may be empty
  std::optional<long long> number;  // the value when it is an integer constant
  std::string alias;                // the symbol the value names, when it names one
  int line = 0;                     // from 1
  int generation = 0;               // how many "#undef NAME" lines stand above it
  std::vector<Branch> branches;
};

// Every object-like definition of the header's lines, in line order. Function-like macros are
// left out.
std::vector<Definition> ReadDefinitions(const std::vector<std::string>& lines);

// An integer constant as C writes it: decimal, hex or octal, a sign, U and L suffixes and
// parentheses around it allowed.
std::optional<long long> IntegerConstant(const std::string& text);

// Whether the text is a C identifier.
bool IsIdentifier(const std::string& text);

// Whether two definitions of one header can both be in force: not in different branches of one #if
// group and not parted by an #undef.
bool BothInForce(const Definition& a, const Definition& b);

}  // namespace morvane::lint
