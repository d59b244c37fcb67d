/*
 * Turns the lines of a C header into definitions and tells whether two of them can hold at the
 * same time. ReadDefinitions goes through the lines once, from the top: each is stripped of
 * comments and split into a directive, which updates the open #if groups and the #undef counts
 * before a #define is recorded with a snapshot of both. BothInForce later compares these
 * snapshots, so they mean something only between definitions from one call.
 */
#include "lint/header_definitions.h"

#include <cctype>
#include <charconv>
#include <map>

#include "base/strings.h"
#include "rcread/block_comments.h"

namespace morvane::lint {

namespace {

bool IsIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::size_t IdentifierEnd(const std::string& text, std::size_t at) {
  while (at < text.size() && IsIdentifierChar(text[at])) ++at;
  return at;
}

// A preprocessor line split into its keyword ("define") and the text after it.
struct Directive {
  std::string keyword;
  std::string rest;
};

std::optional<Directive> DirectiveOf(const std::string& code) {
  const std::string text = TrimBlanks(code);
  if (text.empty() || text[0] != '#') return std::nullopt;
  std::size_t at = 1;
  while (at < text.size() && IsBlank(text[at])) ++at;
  const std::size_t end = IdentifierEnd(text, at);
  return Directive{text.substr(at, end - at), TrimBlanks(text.substr(end))};
}

// The #if groups open at the current line.
class Conditionals {
 public:
  // Group numbers are not reused after an #endif, so two separate #if blocks at the same depth
  // stay distinct: #if, #else, #endif, #if gives group 0 branch 0, group 0 branch 1, then group 1
  // branch 0. An #else or #endif with no group open is ignored.
  void Apply(const std::string& keyword) {
    if (keyword == "if" || keyword == "ifdef" || keyword == "ifndef") {
      m_open.push_back({m_groups++, 0});
    } else if (keyword.starts_with("el") && !m_open.empty()) {
      ++m_open.back().branch;  // #elif, #else, #elifdef, #elifndef
    } else if (keyword == "endif" && !m_open.empty()) {
      m_open.pop_back();
    }
  }
  const std::vector<Branch>& Open() const { return m_open; }

 private:
  std::vector<Branch> m_open;
  int m_groups = 0;
};

// Looks only at the first and last character, so "((5))" becomes "5", but "(1)+(2)" becomes
// "1)+(2", which neither the number parser nor IsIdentifier accepts.
std::string WithoutParentheses(std::string text) {
  text = TrimWhiteSpace(text);
  while (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    text = TrimWhiteSpace(text.substr(1, text.size() - 2));
  }
  return text;
}

}  // namespace

bool IsIdentifier(const std::string& text) {
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) == 0 &&
         IdentifierEnd(text, 0) == text.size();
}

std::optional<long long> IntegerConstant(const std::string& text) {
  std::string digits = WithoutParentheses(text);
  bool negative = false;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits = WithoutParentheses(digits.substr(1));
  }
  // U and L are not hex digits, so this takes nothing from a hex number: "0x10UL" becomes "0x10",
  // which is 16.
  while (!digits.empty() && std::string_view("uUlL").find(digits.back()) != std::string::npos) {
    digits.pop_back();
  }
  int base = 10;
  std::size_t start = 0;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    // A lone "0" stays decimal, as the octal branch would leave it without digits. "010" is read
    // as 8.
    start = 2;
  } else if (digits.size() > 1 && digits[0] == '0') {
    base = 8;
    start = 1;
  }
  long long value = 0;
  const char* first = digits.data() + start;
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(first, last, value, base);
  // The digits must be used up to the end, so "5+1" and "08" give no number. Neither does an empty
  // text or a value too large for long long.
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return negative ? -value : value;
}

std::vector<Definition> ReadDefinitions(const std::vector<std::string>& lines) {
  std::vector<Definition> definitions;
  BlockComments comments;
  Conditionals conditionals;
  std::map<std::string, int> undefined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<Directive> directive = DirectiveOf(comments.Strip(lines[i]));
    if (!directive) continue;
    // Comes before the name is tested, because #else and #endif carry no name and would otherwise
    // be skipped without changing the groups.
    conditionals.Apply(directive->keyword);
    const std::string& rest = directive->rest;
    const std::size_t nameEnd = IdentifierEnd(rest, 0);
    const std::string name = rest.substr(0, nameEnd);
    if (!IsIdentifier(name)) continue;
    if (directive->keyword == "undef") ++undefined[name];
    // Only a "(" directly after the name makes a function-like macro. "#define A (5)" has a blank
    // between and is kept, with the value "(5)" and the number 5.
    if (directive->keyword != "define" || (nameEnd < rest.size() && rest[nameEnd] == '(')) continue;
    const std::string value = TrimBlanks(rest.substr(nameEnd));
    const std::string inner = WithoutParentheses(value);
    definitions.push_back({name, value, IntegerConstant(value),
                           IsIdentifier(inner) ? inner : std::string(), static_cast<int>(i + 1),
                           undefined[name], conditionals.Open()});
  }
  return definitions;
}

// Group 0 branch 0 and group 0 branch 1 exclude each other, while branches of different groups do
// not, since their conditions are not evaluated.
bool BothInForce(const Definition& a, const Definition& b) {
  if (a.generation != b.generation) return false;
  for (const Branch& x : a.branches) {
    for (const Branch& y : b.branches) {
      if (x.group == y.group && x.branch != y.branch) return false;
    }
  }
  return true;
}

}  // namespace morvane::lint
