/*
 * Evaluates preprocessor conditions in three-valued logic and tracks which text between #if and
 * #endif is read. Apply takes the directives in file order, gets a Truth from Expression or
 * Defined and updates the innermost group of a stack. An unknown condition does not kill its
 * branch: only a known False, an earlier branch known True or a dead outer group does. m_groups
 * and m_branches grow and shrink together, so both have the same depth.
 */
#include "rcread/conditional_regions.h"

#include <cctype>
#include <optional>
#include <string>

#include "base/identifier.h"
#include "rcread/c_integer.h"

namespace morvane {

namespace {

Truth Not(Truth truth) {
  if (truth == Truth::Unknown) return truth;
  return truth == Truth::True ? Truth::False : Truth::True;
}

// One False settles the result even beside an Unknown: "defined(FOO) && 0" is False, while
// "defined(FOO) && 1" stays Unknown.
Truth And(Truth a, Truth b) {
  if (a == Truth::False || b == Truth::False) return Truth::False;
  return a == Truth::True && b == Truth::True ? Truth::True : Truth::Unknown;
}

Truth Or(Truth a, Truth b) {
  if (a == Truth::True || b == Truth::True) return Truth::True;
  return a == Truth::False && b == Truth::False ? Truth::False : Truth::Unknown;
}

// Whether the reader defines the symbol, where that is known.
Truth Defined(std::string_view symbol, Reader reader) {
  if (reader != Reader::ResourceCompiler) return Truth::Unknown;
  if (symbol == "RC_INVOKED") return Truth::True;
  if (symbol == "APSTUDIO_INVOKED") return Truth::False;
  return Truth::Unknown;
}

// The symbol an #ifdef names: its first word.
std::string_view LeadingWord(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && IsIdentifierCharacter(text[end])) ++end;
  return text.substr(0, end);
}

// A recursive descent over the expression; any token it does not know stops it.
class Expression {
 public:
  Expression(std::string_view text, Reader reader) : m_text(text), m_reader(reader) { Advance(); }

  // Text left over after a complete expression also makes it Unknown: "1 == 2" parses the 1 and
  // stops at "=", and that 1 must not count as True.
  Truth Value() {
    const Truth truth = Disjunction();
    return m_failed || !m_token.empty() ? Truth::Unknown : truth;
  }

 private:
  void Advance() {
    while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
    std::size_t end = m_at;
    if (end < m_text.size() && IsIdentifierCharacter(m_text[end])) {
      while (end < m_text.size() && IsIdentifierCharacter(m_text[end])) ++end;
    } else if (m_text.substr(m_at, 2) == "&&" || m_text.substr(m_at, 2) == "||") {
      end += 2;
    } else if (end < m_text.size()) {
      ++end;
    }
    m_token = m_text.substr(m_at, end - m_at);
    m_at = end;
  }

  bool Take(std::string_view token) {
    if (m_token != token) return false;
    Advance();
    return true;
  }

  // The flag is needed besides the returned Unknown, which Or and And can absorb: in "1 || )" the
  // Or still yields True, and only m_failed makes Value answer Unknown.
  Truth Fail() {
    m_failed = true;
    return Truth::Unknown;
  }

  // The right side is parsed even when the left one already decides, since its tokens must be
  // consumed. Conjunction is called for each operand, which makes && bind tighter than ||.
  Truth Disjunction() {
    Truth truth = Conjunction();
    while (!m_failed && Take("||")) truth = Or(truth, Conjunction());
    return truth;
  }

  Truth Conjunction() {
    Truth truth = Unary();
    while (!m_failed && Take("&&")) truth = And(truth, Unary());
    return truth;
  }

  Truth Unary() {
    if (Take("!")) return Not(Unary());
    if (Take("(")) {
      const Truth truth = Disjunction();
      return Take(")") ? truth : Fail();
    }
    if (Take("defined")) return DefinedOperand();
    if (m_token.empty() || !IsIdentifierCharacter(m_token.front())) return Fail();
    const std::string word(m_token);
    Advance();
    // A name may be a macro with any value, so it is Unknown without being a failure: "FOO || 1"
    // is still True.
    if (std::isdigit(static_cast<unsigned char>(word.front())) == 0) return Truth::Unknown;
    const std::optional<CInteger> number = ParseCInteger(word);
    if (!number) return Fail();
    return number->value != 0 ? Truth::True : Truth::False;
  }

  Truth DefinedOperand() {
    const bool parenthesised = Take("(");
    if (m_token.empty() || !IsIdentifierCharacter(m_token.front())) return Fail();
    const Truth truth = Defined(m_token, m_reader);
    Advance();
    if (parenthesised && !Take(")")) return Fail();
    return truth;
  }

  std::string_view m_text;
  Reader m_reader;
  std::size_t m_at = 0;
  std::string_view m_token;
  bool m_failed = false;
};

}  // namespace

Truth ConditionTruth(std::string_view expression, Reader reader) {
  return Expression(expression, reader).Value();
}

void ConditionalRegions::Apply(std::string_view keyword, std::string_view text) {
  if (keyword == "if") return OpenGroup(ConditionTruth(text, m_reader));
  if (keyword == "ifdef") return OpenGroup(Defined(LeadingWord(text), m_reader));
  if (keyword == "ifndef") return OpenGroup(Not(Defined(LeadingWord(text), m_reader)));
  if (m_groups.empty()) return;  // a stray #else or #endif closes nothing
  if (keyword == "elif") return NextBranch(ConditionTruth(text, m_reader));
  if (keyword == "elifdef") return NextBranch(Defined(LeadingWord(text), m_reader));
  if (keyword == "elifndef") return NextBranch(Not(Defined(LeadingWord(text), m_reader)));
  if (keyword == "else") return NextBranch(Truth::True);
  if (keyword == "endif") {
    m_groups.pop_back();
    m_branches.pop_back();
  }
}

void ConditionalRegions::OpenGroup(Truth truth) {
  // Read before the push, because IsLive looks at the innermost group, which would then be the new
  // one.
  const bool outerLive = IsLive();
  m_groups.push_back({outerLive, truth == Truth::True, outerLive && truth != Truth::False});
  // m_opened is not lowered at #endif, so groups that follow one another get different numbers and
  // their branches are not mistaken for alternatives.
  m_branches.push_back({m_opened++, 0});
}

void ConditionalRegions::NextBranch(Truth truth) {
  Group& group = m_groups.back();
  // live must be worked out before taken is updated, or a true branch would shut itself out. For
  // "#if 0", "#elif 1", "#else" live runs false, true, false; with an unknown first condition it
  // runs true, true, false.
  group.live = group.outerLive && !group.taken && truth != Truth::False;
  group.taken = group.taken || truth == Truth::True;
  ++m_branches.back().branch;
}

}  // namespace morvane
