#include "rcread/string_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "base/code_page.h"
#include "base/strings.h"
#include "rcread/script_lexer.h"

namespace morvane {

namespace {

std::string_view FirstWord(std::string_view code) {
  std::size_t start = 0;
  while (start < code.size() && IsBlank(code[start])) ++start;
  std::size_t end = start;
  while (end < code.size() && !IsBlank(code[end])) ++end;
  return code.substr(start, end - start);
}

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool IsKeyword(std::string_view word, std::string_view keyword) {
  return word.size() == keyword.size() && std::equal(word.begin(), word.end(), keyword.begin(),
                                                     [](char a, char b) { return Upper(a) == b; });
}

bool IsBlankText(std::string_view code) {
  return std::all_of(code.begin(), code.end(), IsBlank);
}

std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text without its blanks, each character passed through convert.
template <typename Convert>
std::string Compacted(std::string_view text, Convert convert) {
  std::string compact;
  compact.reserve(text.size());
  for (const char c : text) {
    if (!IsBlank(c)) compact += convert(c);
  }
  return compact;
}

// A LANGUAGE statement as blocks compare it: upper case, without blanks.
std::string LanguageKey(std::string_view code) {
  return Compacted(code, Upper);
}

// Where the text starts with prefix, blanks left out and in any case: one past the prefix's
// last character in text; nothing when it does not.
std::optional<std::size_t> AfterCompactPrefix(std::string_view text, std::string_view prefix) {
  std::size_t i = 0;
  for (const char wanted : prefix) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == text.size() || Lower(text[i]) != wanted) return std::nullopt;
    ++i;
  }
  return i;
}

// The text of a "#pragma code_page(N)" directive: N, the default for DEFAULT; nothing for other
// pragmas.
std::optional<int> CodePagePragma(std::string_view text) {
  const std::optional<std::size_t> after = AfterCompactPrefix(text, "code_page(");
  if (!after) return std::nullopt;
  const std::string rest = Compacted(text.substr(*after), Lower);
  if (!rest.ends_with(')')) return std::nullopt;
  const std::string_view value = std::string_view(rest).substr(0, rest.size() - 1);
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error == std::errc() && end == value.data() + value.size() && number > 0) return number;
  return kDefaultCodePage;
}

struct Literal {
  std::size_t end = 0;  // one past the closing quote
  std::string text;
};

// Appends the character an escape stands for; other escapes are kept as written.
void AppendEscaped(std::string& text, char escaped) {
  if (escaped == 'n') {
    text += '\n';
  } else if (escaped == 't') {
    text += '\t';
  } else if (escaped == '\\') {
    text += '\\';
  } else {
    text += '\\';
    text += escaped;
  }
}

// Where the characters a string takes as they are, from position from on, end: at its next
// quote or backslash.
std::size_t PlainRun(std::string_view line, std::size_t from) {
  while (from < line.size() && line[from] != '"' && line[from] != '\\') ++from;
  return from;
}

// The quoted string that opens at position open of the line; nothing when it does not close.
std::optional<Literal> ReadLiteral(std::string_view line, std::size_t open) {
  Literal literal;
  std::size_t i = open + 1;
  while (i < line.size()) {
    const std::size_t plain = PlainRun(line, i);
    literal.text.append(line.substr(i, plain - i));
    i = plain;
    if (i == line.size()) break;
    const bool hasNext = i + 1 < line.size();
    if (line[i] == '"' && !(hasNext && line[i + 1] == '"')) {
      literal.end = i + 1;
      return literal;
    }
    if (line[i] == '"') {
      literal.text += '"';
    } else if (hasNext) {
      AppendEscaped(literal.text, line[i + 1]);
    } else {
      literal.text += '\\';
    }
    i += 2;
  }
  return std::nullopt;
}

// The string literals that follow one another from position open of the line, blanks and the L of
// wide ones between them, as one: the compiler joins them.
std::optional<Literal> ReadLiterals(std::string_view line, std::size_t open) {
  std::optional<Literal> literals = ReadLiteral(line, open);
  while (literals) {
    std::size_t next = literals->end;
    while (next < line.size() && IsBlank(line[next])) ++next;
    if (next + 1 < line.size() && (line[next] == 'L' || line[next] == 'l')) ++next;
    if (next >= line.size() || line[next] != '"') break;
    std::optional<Literal> literal = ReadLiteral(line, next);
    if (!literal) return std::nullopt;
    literals->text += literal->text;
    literals->end = literal->end;
  }
  return literals;
}

// The ID before a string (or alone on its line): blanks, a wide-string L and a comma dropped.
std::string_view IdText(std::string_view code, std::size_t quote) {
  std::string_view before = code.substr(0, quote);
  if (!before.empty() && (before.back() == 'L' || before.back() == 'l')) {
    const std::size_t prefix = before.size() - 1;
    if (prefix == 0 || IsBlank(before[prefix - 1]) || before[prefix - 1] == ',') {
      before.remove_suffix(1);
    }
  }
  before = TrimmedBlanks(before);
  if (!before.empty() && before.back() == ',') {
    before = TrimmedBlanks(before.substr(0, before.size() - 1));
  }
  return before;
}

// What one block gives goes straight into the tables; a block left open takes it out again.
class BlockReading {
 public:
  BlockReading(StringTables& tables, std::size_t header)
      : m_tables(tables),
        m_index(tables.blocks.size()),
        m_entries(tables.entries.size()),
        m_errors(tables.errors.size()) {
    m_block.header = header;
    m_block.section = static_cast<int>(tables.languageLines.size());
    m_block.language = SectionLanguage(tables, m_block.section);
  }

  void ReadEntryLine(std::string_view code, std::size_t at) {
    const std::size_t quote = code.find('"');
    const std::string_view id = IdText(code, std::min(quote, code.size()));
    const std::optional<std::size_t> continued = ContinuedEntry(id, quote);
    m_continuable.reset();
    if (quote == std::string_view::npos) {
      DropPending();
      m_pendingLine = at;
      m_pendingId.assign(id);
      return;
    }
    // A line without ID continues the waiting one, even when it fails.
    if (!id.empty()) DropPending();
    const std::optional<std::size_t> first = id.empty() ? m_pendingLine : std::optional(at);
    m_pendingLine.reset();
    std::optional<Literal> literal = ReadLiterals(code, quote);
    if (!literal) return Fail(at, "unclosed quote");
    if (!IsBlankText(code.substr(literal->end))) return Fail(at, "text after the string");
    if (continued) return Continue(*continued, *literal, at);
    if (!first) return Fail(at, "missing ID");
    m_tables.entries.push_back({m_index, *first, at,
                                id.empty() ? std::move(m_pendingId) : std::string(id),
                                std::move(literal->text), at, quote, literal->end, false});
    m_continuable = m_tables.entries.size() - 1;
    m_directiveSince = false;
  }

  // A directive between an entry's string and a string on a later line.
  void NoteDirective() { m_directiveSince = true; }

  // An ID left waiting has no string.
  void DropPending() {
    if (m_pendingLine) Fail(*m_pendingLine, "missing string");
    m_pendingLine.reset();
  }

  StringTableBlock& Block() { return m_block; }

  // The block closed: it joins the tables, its errors in line order.
  void Keep() {
    m_tables.blocks.push_back(std::move(m_block));
    std::sort(m_tables.errors.begin() + static_cast<std::ptrdiff_t>(m_errors),
              m_tables.errors.end(), [](const auto& a, const auto& b) { return a.line < b.line; });
  }

  // The block left open: what it gave leaves the tables.
  void Discard() {
    m_tables.entries.resize(m_entries);
    m_tables.errors.resize(m_errors);
  }

 private:
  void Fail(std::size_t line, const char* what) { m_tables.errors.push_back({line, what, false}); }

  // The entry a line of strings alone goes on: the last one read, when only blank lines, comments
  // and directives stand between.
  std::optional<std::size_t> ContinuedEntry(std::string_view id, std::size_t quote) const {
    if (!id.empty() || quote == std::string_view::npos || m_pendingLine) return std::nullopt;
    return m_continuable;
  }

  void Continue(std::size_t index, Literal& literal, std::size_t at) {
    StringEntry& entry = m_tables.entries[index];
    entry.text += literal.text;
    entry.last = at;
    entry.quoteEnd = literal.end;
    entry.acrossDirective = entry.acrossDirective || m_directiveSince;
    m_continuable = index;
  }

  StringTables& m_tables;
  StringTableBlock m_block;
  const std::size_t m_index;    // the block's index once kept
  const std::size_t m_entries;  // the tables' entries and errors before the block
  const std::size_t m_errors;
  std::optional<std::size_t> m_pendingLine;  // an ID alone on its line, waiting for its string
  std::string m_pendingId;
  std::optional<std::size_t> m_continuable;  // the entry a line of strings alone goes on
  bool m_directiveSince = false;
};

class TableReader {
 public:
  explicit TableReader(const LexedScript& script) : m_script(script) {}

  StringTables Read() {
    NoteCodePages();
    for (std::size_t i = 0; i < m_script.size(); ++i) {
      if (!m_script.IsCode(i)) continue;
      const std::string_view code = m_script.Code(i);
      const std::string_view word = FirstWord(code);
      if (IsKeyword(word, "LANGUAGE")) {
        m_tables.languageLines.push_back(i);
        m_tables.languages.push_back(LanguageKey(code));
      } else if (IsKeyword(word, "STRINGTABLE")) {
        i = ReadBlock(i);
      }
    }
    return std::move(m_tables);
  }

 private:
  void NoteCodePages() {
    for (const Directive& directive : m_script.Directives()) {
      if (!directive.live || !IsKeyword(directive.keyword, "PRAGMA")) continue;
      if (const std::optional<int> codePage = CodePagePragma(directive.text)) {
        m_tables.codePageLines.push_back(directive.first);
        m_tables.codePages.push_back(*codePage);
      }
    }
  }

  // Reads the block whose header is at line header; returns the last line it took. A block
  // left without BEGIN or END takes only its header, so the lines after it are read again.
  std::size_t ReadBlock(std::size_t header) {
    BlockReading reading(m_tables, header);
    const std::optional<std::size_t> open = ReadHead(reading);
    const std::optional<std::size_t> close = open ? ReadBody(reading, *open) : std::nullopt;
    if (!close) {
      reading.Discard();
      m_tables.errors.push_back({header, open ? "no END" : "no BEGIN", true});
      return header;
    }
    reading.Block().open = *open;
    reading.Block().close = *close;
    reading.Keep();
    return *close;
  }

  std::optional<std::size_t> ReadHead(BlockReading& reading) {
    for (std::size_t i = reading.Block().header + 1; i < m_script.size(); ++i) {
      if (!m_script.IsCode(i)) continue;
      const std::string_view code = m_script.Code(i);
      const std::string_view word = FirstWord(code);
      if (word.empty()) continue;
      if (IsKeyword(word, "BEGIN") || word == "{") return i;
      if (IsKeyword(word, "LANGUAGE")) {
        reading.Block().language = LanguageKey(code);
      } else if (!IsKeyword(word, "CHARACTERISTICS") && !IsKeyword(word, "VERSION")) {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // Every block reads a line the same way, so once a body has run to the end without END, no
  // later body can find one: it is not looked for again.
  std::optional<std::size_t> ReadBody(BlockReading& reading, std::size_t open) {
    if (open >= m_noEndAfter) return std::nullopt;
    for (std::size_t i = open + 1; i < m_script.size(); ++i) {
      if (m_script.IsDirective(i) && m_script.IsLive(i)) reading.NoteDirective();
      if (!m_script.IsCode(i)) continue;
      const std::string_view code = m_script.Code(i);
      const std::string_view word = FirstWord(code);
      if (word.empty()) continue;
      if (IsKeyword(word, "END") || word == "}") {
        reading.DropPending();
        return i;
      }
      reading.ReadEntryLine(code, i);
    }
    m_noEndAfter = open;
    return std::nullopt;
  }

  const LexedScript& m_script;
  StringTables m_tables;
  std::size_t m_noEndAfter = std::numeric_limits<std::size_t>::max();
};

}  // namespace

StringTables ReadStringTables(const LexedScript& script) {
  return TableReader(script).Read();
}

StringTables ReadStringTables(const std::vector<std::string>& script) {
  return ReadStringTables(LexedScript(script, Reader::ResourceCompiler));
}

StringTables ReadStringTables(const std::vector<std::string_view>& script) {
  return ReadStringTables(LexedScript(script, Reader::ResourceCompiler));
}

int SectionAt(const StringTables& tables, std::size_t line) {
  const auto& lines = tables.languageLines;
  return static_cast<int>(std::lower_bound(lines.begin(), lines.end(), line) - lines.begin());
}

const std::string& SectionLanguage(const StringTables& tables, int section) {
  static const std::string kNone;
  return section > 0 && static_cast<std::size_t>(section) <= tables.languages.size()
             ? tables.languages[section - 1]
             : kNone;
}

int CodePageAt(const StringTables& tables, std::size_t line) {
  const auto& lines = tables.codePageLines;
  const auto after = std::lower_bound(lines.begin(), lines.end(), line);
  return after == lines.begin() ? kDefaultCodePage : tables.codePages[after - lines.begin() - 1];
}

}  // namespace morvane
