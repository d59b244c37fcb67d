#include "rcread/string_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "base/code_page.h"
#include "base/strings.h"

namespace morvane {

namespace {

// Blanks out comments, so that positions in a line stay where they are; a quoted string is
// taken whole, "//" inside it included. A "/*" comment may run over several lines.
class CommentBlanker {
 public:
  std::string Code(const std::string& line) {
    std::string code = line;
    bool quoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
      const char next = i + 1 < code.size() ? code[i + 1] : '\0';
      if (m_inComment) {
        if (code[i] == '*' && next == '/') {
          m_inComment = false;
          code[i + 1] = ' ';
        }
        code[i] = ' ';
      } else if (quoted) {
        if (code[i] == '\\') {
          ++i;
        } else if (code[i] == '"') {
          quoted = false;
        }
      } else if (code[i] == '"') {
        quoted = true;
      } else if (code[i] == '/' && next == '/') {
        std::fill(code.begin() + i, code.end(), ' ');
        break;
      } else if (code[i] == '/' && next == '*') {
        m_inComment = true;
        code[i] = ' ';
        code[++i] = ' ';
      }
    }
    return code;
  }

 private:
  bool m_inComment = false;
};

std::string_view FirstWord(std::string_view code) {
  std::size_t start = 0;
  while (start < code.size() && IsBlank(code[start])) ++start;
  std::size_t end = start;
  while (end < code.size() && !IsBlank(code[end])) ++end;
  return code.substr(start, end - start);
}

bool IsKeyword(std::string_view word, std::string_view keyword) {
  return word.size() == keyword.size() &&
         std::equal(word.begin(), word.end(), keyword.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) == b;
         });
}

bool IsBlankText(std::string_view code) {
  return std::all_of(code.begin(), code.end(), IsBlank);
}

// A LANGUAGE statement as blocks compare it: upper case, without blanks.
std::string LanguageKey(const std::string& code) {
  std::string key;
  for (const char c : code) {
    if (!IsBlank(c)) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

// "#pragma code_page(N)": N, the default for DEFAULT; nothing for other lines.
std::optional<int> CodePagePragma(const std::string& code) {
  std::string compact;
  for (const char c : code) {
    if (!IsBlank(c)) compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  constexpr std::string_view kStart = "#pragmacode_page(";
  if (!compact.starts_with(kStart) || !compact.ends_with(")")) return std::nullopt;
  const std::string value = compact.substr(kStart.size(), compact.size() - kStart.size() - 1);
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error == std::errc() && end == value.data() + value.size() && number > 0) return number;
  return kDefaultCodePage;
}

struct Literal {
  std::size_t end = 0;  // one past the closing quote
  std::string text;
};

// The quoted string that opens at position open of the line; nothing when it does not close.
std::optional<Literal> ReadLiteral(const std::string& line, std::size_t open) {
  Literal literal;
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (i + 1 < line.size() && line[i + 1] == '"') {
        literal.text += '"';
        ++i;
        continue;
      }
      literal.end = i + 1;
      return literal;
    }
    if (c != '\\' || i + 1 >= line.size()) {
      literal.text += c;
      continue;
    }
    const char escaped = line[++i];
    if (escaped == 'n') {
      literal.text += '\n';
    } else if (escaped == 't') {
      literal.text += '\t';
    } else if (escaped == '\\') {
      literal.text += '\\';
    } else {
      // Other escapes are kept as written.
      literal.text += '\\';
      literal.text += escaped;
    }
  }
  return std::nullopt;
}

// The ID before a string (or alone on its line): blanks, a wide-string L and a comma dropped.
std::string IdText(const std::string& code, std::size_t quote) {
  std::string before = code.substr(0, quote);
  if (!before.empty() && (before.back() == 'L' || before.back() == 'l')) {
    const std::size_t prefix = before.size() - 1;
    if (prefix == 0 || IsBlank(before[prefix - 1]) || before[prefix - 1] == ',') {
      before.erase(prefix);
    }
  }
  before = TrimBlanks(before);
  if (!before.empty() && before.back() == ',')
    before = TrimBlanks(before.substr(0, before.size() - 1));
  return before;
}

// What one block gives; it joins the tables only when the block is closed.
struct BlockReading {
  StringTableBlock block;
  std::vector<StringEntry> entries;
  std::vector<StringEntryError> errors;
  std::optional<std::size_t> pendingLine;  // an ID alone on its line, waiting for its string
  std::string pendingId;
};

void Fail(BlockReading& reading, std::size_t line, const char* what) {
  reading.errors.push_back({line, what, false});
}

void AddEntry(BlockReading& reading, std::size_t first, std::size_t last, std::string id,
              std::size_t quote, Literal literal) {
  reading.entries.push_back(
      {0, first, last, std::move(id), std::move(literal.text), quote, literal.end});
}

// An ID left waiting has no string.
void DropPending(BlockReading& reading) {
  if (reading.pendingLine) Fail(reading, *reading.pendingLine, "missing string");
  reading.pendingLine.reset();
}

void ReadEntryLine(BlockReading& reading, const std::string& line, const std::string& code,
                   std::size_t at) {
  const std::size_t quote = code.find('"');
  const std::string id = IdText(code, quote == std::string::npos ? code.size() : quote);
  if (quote == std::string::npos) {
    DropPending(reading);
    reading.pendingLine = at;
    reading.pendingId = id;
    return;
  }
  // A line without ID continues the waiting one, even when it fails.
  if (!id.empty()) DropPending(reading);
  const std::optional<std::size_t> first = id.empty() ? reading.pendingLine : std::optional(at);
  reading.pendingLine.reset();
  std::optional<Literal> literal = ReadLiteral(line, quote);
  if (!literal) return Fail(reading, at, "unclosed quote");
  if (!IsBlankText(std::string_view(code).substr(literal->end)))
    return Fail(reading, at, "text after the string");
  if (!first) return Fail(reading, at, "missing ID");
  AddEntry(reading, *first, at, id.empty() ? reading.pendingId : id, quote, std::move(*literal));
}

class TableReader {
 public:
  explicit TableReader(const std::vector<std::string>& script) : m_script(script) {}

  StringTables Read() {
    for (std::size_t i = 0; i < m_script.size(); ++i) {
      const std::string code = m_comments.Code(m_script[i]);
      const std::string_view word = FirstWord(code);
      if (word.empty()) continue;
      if (word.front() == '#') {
        NoteCodePage(code, i);
      } else if (IsKeyword(word, "LANGUAGE")) {
        m_tables.languageLines.push_back(i);
        m_tables.languages.push_back(LanguageKey(code));
      } else if (IsKeyword(word, "STRINGTABLE")) {
        i = ReadBlock(i);
      }
    }
    return std::move(m_tables);
  }

 private:
  void NoteCodePage(const std::string& code, std::size_t line) {
    if (const std::optional<int> codePage = CodePagePragma(code)) {
      m_tables.codePageLines.push_back(line);
      m_tables.codePages.push_back(*codePage);
    }
  }

  // Reads the block whose header is at line header; returns the last line it took. A block
  // left without BEGIN or END takes only its header, so the lines after it are read again.
  std::size_t ReadBlock(std::size_t header) {
    const CommentBlanker atHeader = m_comments;
    BlockReading reading;
    reading.block.header = header;
    reading.block.section = static_cast<int>(m_tables.languageLines.size());
    reading.block.language = SectionLanguage(m_tables, reading.block.section);
    const std::optional<std::size_t> open = ReadHead(reading);
    const std::optional<std::size_t> close = open ? ReadBody(reading, *open) : std::nullopt;
    if (!close) {
      m_comments = atHeader;
      m_tables.errors.push_back({header, open ? "no END" : "no BEGIN", true});
      return header;
    }
    reading.block.open = *open;
    reading.block.close = *close;
    Keep(reading);
    return *close;
  }

  std::optional<std::size_t> ReadHead(BlockReading& reading) {
    for (std::size_t i = reading.block.header + 1; i < m_script.size(); ++i) {
      const std::string code = m_comments.Code(m_script[i]);
      const std::string_view word = FirstWord(code);
      if (word.empty() || word.front() == '#') continue;
      if (IsKeyword(word, "BEGIN") || word == "{") return i;
      if (IsKeyword(word, "LANGUAGE")) {
        reading.block.language = LanguageKey(code);
      } else if (!IsKeyword(word, "CHARACTERISTICS") && !IsKeyword(word, "VERSION")) {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  std::optional<std::size_t> ReadBody(BlockReading& reading, std::size_t open) {
    for (std::size_t i = open + 1; i < m_script.size(); ++i) {
      const std::string code = m_comments.Code(m_script[i]);
      const std::string_view word = FirstWord(code);
      if (word.empty() || word.front() == '#') continue;
      if (IsKeyword(word, "END") || word == "}") {
        DropPending(reading);
        return i;
      }
      ReadEntryLine(reading, m_script[i], code, i);
    }
    return std::nullopt;
  }

  void Keep(BlockReading& reading) {
    const std::size_t index = m_tables.blocks.size();
    m_tables.blocks.push_back(reading.block);
    for (StringEntry& entry : reading.entries) {
      entry.block = index;
      m_tables.entries.push_back(std::move(entry));
    }
    std::sort(reading.errors.begin(), reading.errors.end(),
              [](const auto& a, const auto& b) { return a.line < b.line; });
    m_tables.errors.insert(m_tables.errors.end(), reading.errors.begin(), reading.errors.end());
  }

  const std::vector<std::string>& m_script;
  CommentBlanker m_comments;
  StringTables m_tables;
};

}  // namespace

StringTables ReadStringTables(const std::vector<std::string>& script) {
  return TableReader(script).Read();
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
