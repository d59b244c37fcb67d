/*
 * Turns the #define lines of a lexed header into Definition records and reads their values as
 * integer constants. ReadDefinitions walks the directives in order, NameOf splits each into name
 * and rest, and DefinitionOf evaluates the rest with IntegerValue and finds its place in the
 * source. The split parts are views into the directive's text, while the records own their
 * strings. ReadDefinedValues keeps the records that have a number, and BothInForce compares two
 * records by their #undef count and #if branches.
 */
#include "rcread/defined_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "base/identifier.h"
#include "base/strings.h"
#include "rcread/c_integer.h"

namespace morvane {

namespace {

// The integer types a value is cast to in headers: only these are taken for a cast, so that
// "(ID_A) + 1" is not.
constexpr std::array<std::string_view, 22> kIntegerTypes{
    "int",    "unsigned", "signed", "short",  "long",   "char",    "INT",  "UINT",
    "WORD",   "DWORD",    "SHORT",  "USHORT", "LONG",   "ULONG",   "BYTE", "INT16",
    "UINT16", "INT32",    "UINT32", "WPARAM", "LPARAM", "UINT_PTR"};

std::size_t IdentifierEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && IsIdentifierCharacter(text[at])) ++at;
  return at;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

// Where the parenthesis that opens the text closes; nothing when it does not.
std::optional<std::size_t> ClosingParenthesis(std::string_view text) {
  // Expects text to begin with "(", so that depth is at least 1 before the first ")" is met. For
  // "(A) + (B)" the answer is 2, not the last position.
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return std::nullopt;
}

// Whether the text names an integer type: words of kIntegerTypes, as "unsigned int".
bool IsIntegerType(std::string_view text) {
  bool any = false;
  for (std::size_t at = 0; at < text.size();) {
    if (IsBlank(text[at])) {
      ++at;
      continue;
    }
    const std::size_t end = IdentifierEnd(text, at);
    const std::string_view word = text.substr(at, end - at);
    if (word.empty() ||
        std::find(kIntegerTypes.begin(), kIntegerTypes.end(), word) == kIntegerTypes.end()) {
      return false;
    }
    any = true;
    at = end;
  }
  // Still false for empty or blank text, so "()" is not taken for a cast.
  return any;
}

std::string_view WithoutParentheses(std::string_view text) {
  text = Trimmed(text);
  // Both ends being parentheses is not enough: in "(A) + (B)" the first one closes before the end,
  // and stripping would leave "A) + (B". Nested pairs go one per round, so "((ID_A))" becomes
  // "ID_A".
  while (text.size() >= 2 && text.front() == '(' && ClosingParenthesis(text) == text.size() - 1) {
    text = Trimmed(text.substr(1, text.size() - 2));
  }
  return text;
}

struct Named {
  std::string_view name;
  std::string_view rest;  // after the name
};

// The name a #define or #undef gives, when it is an identifier.
std::optional<Named> NameOf(std::string_view text) {
  const std::size_t end = IdentifierEnd(text, 0);
  const std::string_view name = text.substr(0, end);
  if (!IsIdentifier(name)) return std::nullopt;
  return Named{name, text.substr(end)};
}

Definition DefinitionOf(const Directive& directive, const Named& named) {
  const std::string_view value = Trimmed(named.rest);
  const std::string_view inner = WithoutParentheses(value);
  Definition definition{std::string(named.name),
                        std::string(value),
                        IntegerValue(value),
                        IsIdentifier(inner) ? std::string(inner) : std::string(),
                        directive.first,
                        std::nullopt,
                        0,
                        directive.branches};
  if (!value.empty()) {
    // Works only because value is still a view into directive.text: the distance between the two
    // pointers is its offset there. A copied string would break this.
    const std::size_t offset = static_cast<std::size_t>(value.data() - directive.text.data());
    const auto first = directive.PlaceOf(offset);
    const auto last = directive.PlaceOf(offset + value.size() - 1);
    // A value continued over several lines gets no place, since it could not be replaced within
    // one line.
    if (first && last && first->line == last->line) definition.valueAt = first;
  }
  return definition;
}

}  // namespace

bool IsIdentifier(std::string_view text) {
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) == 0 &&
         IdentifierEnd(text, 0) == text.size();
}

// Peels one layer per call, a sign, a pair of parentheses or a cast, until a bare literal is left.
// "(UINT)-0x10" drops the cast, then the sign, reads 16 and returns -16.
std::optional<long long> IntegerValue(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return std::nullopt;
  if (text.front() == '-' || text.front() == '+') {
    const std::optional<long long> value = IntegerValue(text.substr(1));
    if (!value) return std::nullopt;
    // The negation cannot overflow: ParseCInteger accepts no sign, so a literal lies between 0 and
    // the largest long long, and its negative fits.
    return text.front() == '-' ? -*value : *value;
  }
  if (text.front() != '(') {
    const std::optional<CInteger> literal = ParseCInteger(text);
    return literal ? std::optional(literal->value) : std::nullopt;
  }
  const std::optional<std::size_t> close = ClosingParenthesis(text);
  if (!close) return std::nullopt;
  if (*close + 1 == text.size()) return IntegerValue(text.substr(1, *close - 1));
  if (!IsIntegerType(text.substr(1, *close - 1))) return std::nullopt;
  return IntegerValue(text.substr(*close + 1));
}

std::vector<Definition> ReadDefinitions(const LexedScript& header) {
  std::vector<Definition> definitions;
  // Counts the #undef lines met so far for each name. The transparent std::less<> lets find take a
  // string_view without building a string.
  std::map<std::string, int, std::less<>> undefined;
  for (const Directive& directive : header.Directives()) {
    if (!directive.live || (directive.keyword != "define" && directive.keyword != "undef")) {
      continue;
    }
    const std::optional<Named> named = NameOf(directive.text);
    if (!named) continue;
    if (directive.keyword == "undef") {
      ++undefined[std::string(named->name)];
    } else if (!named->rest.starts_with('(')) {
      // A macro is function-like only when "(" follows its name directly: "#define A(x) x" is
      // skipped, while "#define A (5)" is recorded with the number 5.
      definitions.push_back(DefinitionOf(directive, *named));
      const auto found = undefined.find(named->name);
      // With A defined, undefined and defined again, the two records get generations 0 and 1,
      // which BothInForce tells apart.
      definitions.back().generation = found == undefined.end() ? 0 : found->second;
    }
  }
  return definitions;
}

// Names are not compared, and generations are counted per name, so the answer has meaning only for
// two definitions of the same name. One in the #if branch and one in the #else of group 0 carry
// {0, 0} and {0, 1}, so they exclude each other; definitions in separate groups do not.
bool BothInForce(const Definition& a, const Definition& b) {
  if (a.generation != b.generation) return false;
  for (const Branch& x : a.branches) {
    for (const Branch& y : b.branches) {
      if (x.group == y.group && x.branch != y.branch) return false;
    }
  }
  return true;
}

std::vector<Definition> ReadDefinitions(const std::vector<std::string>& header) {
  return ReadDefinitions(LexedScript(header, Reader::AnyCompiler));
}

std::vector<Definition> ReadDefinitions(const std::vector<std::string_view>& header) {
  return ReadDefinitions(LexedScript(header, Reader::AnyCompiler));
}

std::vector<DefinedValue> ReadDefinedValues(const std::vector<std::string_view>& header) {
  std::vector<DefinedValue> values;
  for (const Definition& definition : ReadDefinitions(header)) {
    if (definition.number) values.push_back({definition.name, *definition.number});
  }
  return values;
}

std::vector<DefinedValue> ReadDefinedValues(const std::vector<std::string>& header) {
  // The views borrow from header, which outlives the call, and the returned values hold their own
  // names.
  return ReadDefinedValues(std::vector<std::string_view>(header.begin(), header.end()));
}

}  // namespace morvane
