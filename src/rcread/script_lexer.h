#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rcread/conditional_regions.h"

namespace morvane {

// One preprocessor directive, its continued lines joined.
struct Directive {
  std::size_t first = 0;  // its lines
  std::size_t last = 0;
  std::string keyword;  // "define", "if", "include", ... as written; empty after a lone "#"
  std::string text;     // what follows the keyword, its lines joined, comments blanked, trimmed
  bool live = false;    // whether it stands where the compiler reads
  std::vector<Branch> branches;  // the #if groups around it

  // Where a character of text lies in the file: its line and column; nothing past text.
  struct Place {
    std::size_t line = 0;
    std::size_t column = 0;
  };
  std::optional<Place> PlaceOf(std::size_t offset) const;

  // Where each line's code starts in the lines joined (each without its continuing backslash),
  // and where text starts there.
  struct Piece {
    std::size_t offset = 0;
    std::size_t line = 0;
  };
  std::vector<Piece> pieces;
  std::size_t textAt = 0;
};

// A script's or header's lines as the preprocessor sees them: "//" and "/* */" comments (outside
// string literals) blanked, so that every other character stays at its column; directives, with
// their lines continued by a backslash joined; and the regions that constant conditions, and the
// reader's own symbols, leave dead. A "//" comment ending in a backslash goes on to the next line,
// as it does for the compiler. The one place that knows comments, strings and preprocessor
// regions: every reader of a script or header goes through it.
class LexedScript {
 public:
  // The lines must outlive the lexed script: lines without comments are not copied.
  LexedScript(const std::vector<std::string_view>& lines, Reader reader);
  LexedScript(const std::vector<std::string>& lines, Reader reader);

  std::size_t size() const { return m_code.size(); }
  // The line with its comments blanked.
  std::string_view Code(std::size_t line) const { return m_code[line]; }
  // Whether the compiler reads the line as code: it is live and no directive.
  bool IsCode(std::size_t line) const { return (m_flags[line] & (kLive | kDirective)) == kLive; }
  bool IsLive(std::size_t line) const { return (m_flags[line] & kLive) != 0; }
  bool IsDirective(std::size_t line) const { return (m_flags[line] & kDirective) != 0; }
  // Whether the compiler reads the line from its start: it is code and no comment runs into it.
  bool StartsLive(std::size_t line) const { return IsCode(line) && !StartsInComment(line); }
  // Whether a comment runs into the line from above, or out of it into the next line.
  bool StartsInComment(std::size_t line) const { return (m_flags[line] & kCommentIn) != 0; }
  bool EndsInComment(std::size_t line) const { return (m_flags[line] & kCommentOut) != 0; }
  // Whether lines put before line at (at the end for size()) are read by the compiler as code of
  // their own: live there, outside comments and not joined to a continued line.
  bool IsLivePlace(std::size_t at) const;
  // Whether the #if groups that directives in lines first to last open all close there, and none
  // of them branches or closes a group opened before: lines that can be replaced as a whole.
  bool Balanced(std::size_t first, std::size_t last) const;

  const std::vector<Directive>& Directives() const { return m_directives; }
  // The directive that starts at the line; nullptr for other lines.
  const Directive* DirectiveAt(std::size_t line) const;

 private:
  static constexpr std::uint8_t kLive = 1;
  static constexpr std::uint8_t kDirective = 2;
  static constexpr std::uint8_t kCommentIn = 4;
  static constexpr std::uint8_t kCommentOut = 8;
  static constexpr std::uint8_t kContinued = 16;  // joined to the next line
  static constexpr std::uint8_t kLiveAfter = 32;  // what follows the line is live

  template <typename Line>
  void Lex(const std::vector<Line>& lines);
  // Adds the line to the directive whose lines are joined; true when it is the directive's last.
  bool JoinLine(Directive& directive, std::size_t line, std::uint8_t flags, bool lastLine);
  void EndDirective(Directive& directive);

  ConditionalRegions m_regions;
  std::vector<std::string_view> m_code;
  std::deque<std::string> m_blanked;  // the lines that had comments
  std::vector<std::uint8_t> m_flags;
  std::vector<Directive> m_directives;
};

// One token of a line's code: a word (letters, digits and '_'), a string literal with its
// quotes (and the L of a wide one), or any other character alone.
struct ScriptToken {
  enum class Kind { Word, String, Mark };
  Kind kind = Kind::Mark;
  std::string_view text;
};
std::vector<ScriptToken> ScriptTokens(std::string_view code);

// Where a string literal that opens at position open of the code ends: one past its closing
// quote ("" and a backslash escape the next character), or the code's end when it does not close.
std::size_t StringLiteralEnd(std::string_view code, std::size_t open);

}  // namespace morvane
