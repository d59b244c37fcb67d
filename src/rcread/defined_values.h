#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rcread/script_lexer.h"

namespace morvane {

// One object-like "#define NAME VALUE" of a header as the preprocessor reads it: blanks before
// and after "#" allowed, comments removed, lines continued by a backslash joined.
struct Definition {
  std::string name;
  std::string value;                // the text after the name, trimmed; may be empty
  std::optional<long long> number;  // the value when it is an integer constant (IntegerValue)
  std::string alias;                // the symbol the value names, when it names one
  std::size_t line = 0;             // its first line, from 0
  // Where the value stands when it lies within one line: to be replaced there.
  std::optional<Directive::Place> valueAt;
  int generation = 0;  // how many "#undef NAME" lines stand above it
  std::vector<Branch> branches;
};

// Every object-like definition the compiler reads, in line order: those of dead regions (#if 0)
// and function-like macros are left out. The lines are lexed as a header's
// (Reader::AnyCompiler).
std::vector<Definition> ReadDefinitions(const LexedScript& header);
std::vector<Definition> ReadDefinitions(const std::vector<std::string>& header);
std::vector<Definition> ReadDefinitions(const std::vector<std::string_view>& header);

// Whether two definitions of one header can both be in force: not in different branches of one
// #if group and not parted by an #undef.
bool BothInForce(const Definition& a, const Definition& b);

// An integer constant as headers and scripts write one: a C integer literal (decimal, 0x hex or
// octal, U and L suffixes), with signs, casts to integer types such as (UINT) or (WORD), and
// parentheses around it. Nothing for anything else, or a literal too big for long long.
std::optional<long long> IntegerValue(std::string_view text);

// Whether the text is a C identifier.
bool IsIdentifier(std::string_view text);

// A definition whose value is a whole number.
struct DefinedValue {
  std::string name;
  long long value = 0;
  bool operator==(const DefinedValue&) const = default;
};

// The header's definitions with a number as value, in line order.
std::vector<DefinedValue> ReadDefinedValues(const std::vector<std::string_view>& header);
std::vector<DefinedValue> ReadDefinedValues(const std::vector<std::string>& header);

}  // namespace morvane
