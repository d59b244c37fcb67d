/*
 * Turns raw lines into code with comments blanked, a set of flags per line, and a list of
 * directives. Lines are handled strictly in order, because comment state, an unfinished directive
 * and the conditional regions all carry over from one line to the next. A directive is gathered
 * over its continued lines and applied to the regions when its last line is in; the queries then
 * read the stored flags and directives. ScriptTokens works separately, on one line of code at a
 * time.
 */
#include "rcread/script_lexer.h"

#include <algorithm>

#include "base/identifier.h"
#include "base/strings.h"

namespace morvane {

namespace {

// The backslash must be the very last character; one followed by a blank does not continue the
// line.
bool EndsWithBackslash(std::string_view line) {
  return !line.empty() && line.back() == '\\';
}

// Blanks comments line by line; a "/*" comment, and a "//" one continued by a backslash, run on
// into the lines after.
class CommentBlanker {
 public:
  bool InComment() const { return m_inBlock || m_inLine; }

  // The line's code: the line itself when there is nothing to blank, else the buffer.
  std::string_view Code(std::string_view line, std::string& buffer) {
    // Outside a comment, a line without a slash cannot open one, so it is passed through uncopied.
    if (!InComment() && line.find('/') == std::string_view::npos) return line;
    buffer.assign(line);
    Blank(buffer);
    return buffer;
  }

 private:
  void Blank(std::string& code) {
    // Taken before any blanking, which would wipe out the backslash.
    const bool continues = EndsWithBackslash(code);
    if (m_inLine) {
      std::fill(code.begin(), code.end(), ' ');
      m_inLine = continues;
      return;
    }
    for (std::size_t i = 0; i < code.size(); ++i) {
      const char next = i + 1 < code.size() ? code[i + 1] : '\0';
      if (m_inBlock) {
        if (code[i] == '*' && next == '/') {
          // The slash is blanked now, so that the next step sees a space and cannot take it as the
          // start of another comment.
          m_inBlock = false;
          code[i + 1] = ' ';
        }
        code[i] = ' ';
      } else if (code[i] == '"') {
        // Skips the literal, so the slashes in "a//b" survive. The - 1 makes up for the loop's own
        // increment.
        i = StringLiteralEnd(code, i) - 1;
      } else if (code[i] == '/' && next == '/') {
        m_inLine = continues;
        std::fill(code.begin() + static_cast<std::ptrdiff_t>(i), code.end(), ' ');
        return;
      } else if (code[i] == '/' && next == '*') {
        m_inBlock = true;
        code[i] = ' ';
        code[++i] = ' ';
      }
    }
  }

  bool m_inBlock = false;
  bool m_inLine = false;
};

// Whether the line's code starts with "#", blanks aside.
bool StartsDirective(std::string_view code) {
  std::size_t first = 0;
  while (first < code.size() && IsBlank(code[first])) ++first;
  return first < code.size() && code[first] == '#';
}

// Needs a "#" in the text. Blanks may follow it, and end is left one past the keyword, where the
// rest of the directive begins.
std::string_view KeywordOf(std::string_view text, std::size_t& end) {
  std::size_t at = text.find('#') + 1;
  while (at < text.size() && IsBlank(text[at])) ++at;
  end = at;
  while (end < text.size() && IsIdentifierCharacter(text[end])) ++end;
  return text.substr(at, end - at);
}

}  // namespace

std::size_t StringLiteralEnd(std::string_view code, std::size_t open) {
  for (std::size_t i = open + 1; i < code.size(); ++i) {
    if (code[i] == '\\') {
      ++i;
    } else if (code[i] == '"') {
      // A doubled quote stays inside the literal: for "a""b" opened at 0, the quotes at 2 and 3
      // are passed over and the result is 6.
      if (i + 1 < code.size() && code[i + 1] == '"') {
        ++i;
      } else {
        return i + 1;
      }
    }
  }
  return code.size();
}

std::optional<Directive::Place> Directive::PlaceOf(std::size_t offset) const {
  if (offset >= text.size()) return std::nullopt;
  const std::size_t at = offset + textAt;
  // Finds the last piece starting at or before the position; the first piece starts at 0, so there
  // is one. With pieces at 0 and 12 and textAt 8, offset 6 is position 14, which is column 2 of
  // the second piece's line.
  const auto after = std::upper_bound(pieces.begin(), pieces.end(), at,
                                      [](std::size_t at, const Piece& p) { return at < p.offset; });
  return Place{(after - 1)->line, at - (after - 1)->offset};
}

LexedScript::LexedScript(const std::vector<std::string_view>& lines, Reader reader)
    : m_regions(reader) {
  Lex(lines);
}

LexedScript::LexedScript(const std::vector<std::string>& lines, Reader reader) : m_regions(reader) {
  Lex(lines);
}

template <typename Line>
void LexedScript::Lex(const std::vector<Line>& lines) {
  m_code.reserve(lines.size());
  m_flags.reserve(lines.size());
  CommentBlanker comments;
  std::string buffer;
  std::optional<Directive> open;  // a directive whose lines are being joined
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Read before Code moves the comment state past this line; kCommentOut is read after it.
    std::uint8_t flags = comments.InComment() ? kCommentIn : 0;
    std::string_view code = comments.Code(lines[i], buffer);
    // The buffer is reused for the next line, so a blanked line needs its own copy. A deque does
    // not move its elements as it grows, which keeps the views in m_code valid.
    if (code.data() == buffer.data()) code = m_blanked.emplace_back(buffer);
    if (comments.InComment()) flags |= kCommentOut;
    // Looks at the original line, since a backslash inside a comment is blanked in code but still
    // joins the lines.
    if (EndsWithBackslash(lines[i])) flags |= kContinued;
    m_code.push_back(code);
    // While a directive is open, a line starting with "#" is part of it and not a new one.
    if (!open && StartsDirective(code)) {
      open.emplace();
      open->first = i;
    }
    if (!open) {
      // Only directives change the regions, so an ordinary line has the same state on it and after
      // it.
      m_flags.push_back(flags | (m_regions.IsLive() ? kLive | kLiveAfter : 0));
    } else if (JoinLine(*open, i, flags, i + 1 == lines.size())) {
      EndDirective(*open);
      open.reset();
    }
  }
}

bool LexedScript::JoinLine(Directive& directive, std::size_t line, std::uint8_t flags,
                           bool lastLine) {
  const std::string_view code = m_code[line];
  // The offset is taken before the append, so it marks where this line's code starts in the joined
  // text.
  directive.pieces.push_back({directive.text.size(), line});
  directive.text.append((flags & kContinued) ? code.substr(0, code.size() - 1) : code);
  directive.last = line;
  m_flags.push_back(flags | kDirective);
  // The file's last line ends the directive even after a backslash; otherwise it would never reach
  // EndDirective.
  return !(flags & kContinued) || lastLine;
}

void LexedScript::EndDirective(Directive& directive) {
  std::size_t end = 0;
  directive.keyword = std::string(KeywordOf(directive.text, end));
  const std::string_view rest = std::string_view(directive.text).substr(end);
  const std::string_view text = TrimBlanks(rest);
  // For "#define  A 1" the keyword ends at 7 and two blanks follow, so text starts at 9.
  directive.textAt = end + (text.empty() ? rest.size() : rest.find_first_not_of(" \t"));
  const bool branches = directive.keyword.starts_with("el") || directive.keyword == "endif";
  // #else, #elif and #endif are judged by the region around their group: after a dead "#if 0"
  // branch, the #else is still read.
  directive.live = branches ? m_regions.IsOuterLive() : m_regions.IsLive();
  directive.branches = m_regions.Branches();
  // Apply changes the regions, so live and branches are taken before it and kLiveAfter after it.
  // An "#if 0" in live code thus gets kLive without kLiveAfter.
  m_regions.Apply(directive.keyword, text);
  const std::uint8_t live = (directive.live ? kLive : 0) | (m_regions.IsLive() ? kLiveAfter : 0);
  for (std::size_t i = directive.first; i <= directive.last; ++i) m_flags[i] |= live;
  directive.text = std::string(text);
  m_directives.push_back(std::move(directive));
}

const Directive* LexedScript::DirectiveAt(std::size_t line) const {
  // Directives are stored in line order, which the binary search needs. A continuation line
  // matches no first line and gives nullptr.
  const auto found = std::lower_bound(
      m_directives.begin(), m_directives.end(), line,
      [](const Directive& directive, std::size_t at) { return directive.first < at; });
  return found != m_directives.end() && found->first == line ? &*found : nullptr;
}

bool LexedScript::IsLivePlace(std::size_t at) const {
  if (at == 0) return true;
  const std::uint8_t before = m_flags[at - 1];
  return (before & kLiveAfter) && !(before & (kCommentOut | kContinued));
}

bool LexedScript::Balanced(std::size_t first, std::size_t last) const {
  int depth = 0;
  for (const Directive& directive : m_directives) {
    if (directive.first < first || directive.last > last) continue;
    const std::string& keyword = directive.keyword;
    if (keyword == "if" || keyword == "ifdef" || keyword == "ifndef") {
      ++depth;
    } else if (keyword == "endif") {
      // Checked at each step, because an #endif followed by an #if would also sum to 0.
      if (--depth < 0) return false;
    } else if (keyword.starts_with("el") && depth == 0) {
      return false;
    }
  }
  return depth == 0;
}

std::vector<ScriptToken> ScriptTokens(std::string_view code) {
  std::vector<ScriptToken> tokens;
  for (std::size_t at = 0; at < code.size();) {
    const std::size_t start = at;
    if (IsBlank(code[at])) {
      ++at;
      continue;
    }
    ScriptToken::Kind kind = ScriptToken::Kind::Mark;
    // Tested before words, or the L of L"text" would become a word of its own.
    const bool wide =
        (code[at] == 'L' || code[at] == 'l') && at + 1 < code.size() && code[at + 1] == '"';
    if (code[at] == '"' || wide) {
      kind = ScriptToken::Kind::String;
      at = StringLiteralEnd(code, wide ? at + 1 : at);
    } else if (IsIdentifierCharacter(code[at])) {
      kind = ScriptToken::Kind::Word;
      while (at < code.size() && IsIdentifierCharacter(code[at])) ++at;
    } else {
      ++at;
    }
    tokens.push_back({kind, code.substr(start, at - start)});
  }
  return tokens;
}

}  // namespace morvane
