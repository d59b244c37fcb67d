/*
 * Writes the texts of commands into the STRINGTABLE blocks of a script, for the language at the
 * toolbar's first block. EntryWriter looks each command up: a string that exists becomes an edit
 * of its lines, a new one is collected for the END of the last fitting block or for a new block
 * near the toolbar. Result then splices the edits into the original bytes together, so line
 * indices refer to the unchanged script throughout. One refused string gives up the whole rewrite.
 * The file function works on the temp script, which has to be there before it is called.
 */
#include "rcwrite/string_table_writer.h"

#include <algorithm>
#include <map>

#include "base/code_page.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/text_lines.h"
#include "base/unicode.h"
#include "rcread/language_strings.h"
#include "rcread/toolbar_blocks.h"
#include "rcwrite/temp_output.h"

namespace morvane {

namespace {

using ScriptLines = std::vector<std::string>;

constexpr std::size_t kIndent = 4;
constexpr std::size_t kIdWidth = 24;  // the string starts at column 28 after a shorter ID
constexpr char kToolbarHead[] = "// Toolbar";

// Escaped before any code page conversion, so that no byte of a double-byte character is taken
// for a quote or a backslash.
std::string QuotedString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') {
      quoted += "\"\"";
    } else if (c == '\\') {
      quoted += "\\\\";
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\t') {
      quoted += "\\t";
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// An ID that leaves no room before column 28 goes on a line of its own.
ScriptLines EntryLines(const std::string& id, const std::string& quoted) {
  const std::string indent(kIndent, ' ');
  // A 10-character ID gets 14 blanks after it, so the string starts at 4 + 24 = 28. At 24
  // characters the ID would touch the string, hence the strict comparison.
  if (id.size() < kIdWidth) return {indent + id + std::string(kIdWidth - id.size(), ' ') + quoted};
  return {indent + id, std::string(kIndent + kIdWidth, ' ') + quoted};
}

std::size_t CompiledLength(const std::string& text) {
  // Counts UTF-16 units of the text before escaping: a quote counts once although it is written
  // twice, and a character outside the basic plane counts as two.
  return Utf8ToUtf16Le(text).size() / 2;
}

// A head is three lines, a title between two bare rules, so the first and last line of the script
// can't be a title.
bool IsSectionHead(const ScriptLines& script, std::size_t line) {
  return line > 0 && line + 1 < script.size() && TrimBlanks(script[line]).starts_with("// ") &&
         TrimBlanks(script[line - 1]) == "//" && TrimBlanks(script[line + 1]) == "//";
}

// Before the "// Toolbar" head of the toolbar's section (with the comment lines right above
// it), found above the toolbar in its language section and below any other head, where the
// compiler reads it; else before the toolbar's header.
std::size_t NewBlockPlace(const ScriptLines& script, const LexedScript& lexed,
                          const StringTables& tables, std::size_t header) {
  const int section = SectionAt(tables, header);
  // The index drops before the body runs, so the search starts right above the header; with the
  // header at 0 it ends at once.
  for (std::size_t i = header; i-- > 0 && SectionAt(tables, i) == section;) {
    // Tested before the check for other heads below, since a toolbar title between two rules is a
    // section head itself and would end the search.
    if (TrimBlanks(script[i]) == kToolbarHead && lexed.StartsLive(i)) {
      while (i > 0 && TrimBlanks(script[i - 1]).starts_with("//") && lexed.StartsLive(i - 1)) --i;
      return i;
    }
    if (IsSectionHead(script, i)) break;
  }
  return header;
}

ScriptLines NewBlockLines(const ScriptLines& script, std::size_t place,
                          const ScriptLines& entries) {
  ScriptLines lines;
  if (place > 0 && !TrimBlanks(script[place - 1]).empty()) lines.push_back("");
  lines.push_back("STRINGTABLE");
  lines.push_back("BEGIN");
  lines.insert(lines.end(), entries.begin(), entries.end());
  lines.push_back("END");
  lines.push_back("");
  return lines;
}

// Call Write for each string, then Result once all were accepted. The object keeps references to
// its arguments, which must outlive it, and needs at least one toolbar block, since it reads the
// first one's header.
class EntryWriter {
 public:
  EntryWriter(const TextLines& text, const LexedScript& lexed,
              const std::vector<ToolbarBlock>& toolbars, const std::vector<DefinedValue>& values,
              Ui& ui)
      : m_text(text),
        m_lexed(lexed),
        m_toolbars(toolbars),
        m_tables(ReadStringTables(lexed)),
        m_language(m_tables, toolbars.front().header, values),
        m_header(toolbars.front().header),
        m_ui(ui) {
    // Later blocks overwrite earlier ones, so the last match stays; with none, m_lastBlock is null
    // and a new block is written.
    for (const StringTableBlock& block : m_tables.blocks) {
      if (block.section == m_language.Section() && m_language.Holds(block)) m_lastBlock = &block;
    }
  }

  bool Write(const CommandString& string) {
    const std::size_t length = CompiledLength(string.text);
    if (length > kMaxStringLength) {
      return Refuse("The string of " + string.command + " has " + std::to_string(length) +
                    " characters; the resource compiler takes at most " +
                    std::to_string(kMaxStringLength) + ".");
    }
    const StringEntry* entry = m_language.Find(string.command);
    // The line the string will stand on also decides the code page it has to fit.
    const std::size_t line = entry ? entry->last : InsertionLine();
    const int codePage = CodePageAt(m_tables, line);
    const std::optional<std::string> quoted =
        Utf8ToScriptText(QuotedString(string.text), m_text.format.encoding, codePage);
    if (!quoted) {
      return Refuse("The string of " + string.command + " holds characters that code page " +
                    std::to_string(codePage) + " of the script can't hold.");
    }
    if (!entry) {
      if (const std::optional<std::string> trouble = PlaceTrouble(line)) {
        return Refuse(*trouble + ": the string of " + string.command + " can't be added.");
      }
      const ScriptLines lines = EntryLines(string.command, *quoted);
      m_added.insert(m_added.end(), lines.begin(), lines.end());
    } else if (!m_replaced.contains(entry->first)) {
      // Reached by the first string for an entry; a later one is still checked for length and code
      // page, then passed over and counted as written.
      if (const std::optional<std::string> trouble = RewriteTrouble(*entry)) {
        return Refuse("The string of " + string.command + " at line " +
                      std::to_string(entry->first + 1) + " of the script " + *trouble +
                      ": it can't be rewritten.");
      }
      m_replaced[entry->first] = EntryEdit(*entry, *quoted);
    }
    return true;
  }

  std::string Result(const std::string& script) const {
    std::vector<LineEdit> edits;
    for (const auto& [line, edit] : m_replaced) edits.push_back(edit);
    if (!m_added.empty()) {
      const std::size_t at = InsertionLine();
      edits.push_back({at, 0, m_lastBlock ? m_added : NewBlockLines(m_text.lines, at, m_added)});
    }
    // The insertion was appended last and may belong above some replacements, so the edits are put
    // in script order before splicing.
    std::sort(edits.begin(), edits.end(),
              [](const LineEdit& a, const LineEdit& b) { return a.first < b.first; });
    return SpliceLines(script, m_text, edits);
  }

 private:
  std::size_t InsertionLine() const {
    return m_lastBlock ? m_lastBlock->close
                       : NewBlockPlace(m_text.lines, m_lexed, m_tables, m_header);
  }

  // A string within one line changes there alone; one over several lines is written anew, all of
  // its entry's lines replaced.
  LineEdit EntryEdit(const StringEntry& entry, const std::string& quoted) const {
    // Keeps the ID and whatever follows the string: in ID_A, "Old" // x the opening quote is at 6
    // and quoteEnd is 11, and just those five characters are swapped.
    if (entry.stringLine == entry.last) {
      const std::string& old = m_text.lines[entry.last];
      return {
          entry.last, 1, {old.substr(0, entry.quoteBegin) + quoted + old.substr(entry.quoteEnd)}};
    }
    return {entry.first, entry.last - entry.first + 1, EntryLines(entry.id, quoted)};
  }

  // Why an entry can't be rewritten whole, if it can't.
  std::optional<std::string> RewriteTrouble(const StringEntry& entry) const {
    if (entry.acrossDirective) return "runs over a preprocessor line";
    // Only a whole rewrite removes lines, and with them the start or end of a comment that reaches
    // beyond the entry, which would change what the lines around it mean.
    const bool whole = entry.stringLine != entry.last;
    if (whole && (m_lexed.StartsInComment(entry.first) || m_lexed.EndsInComment(entry.last))) {
      return "shares a line with a comment that runs on past it";
    }
    return std::nullopt;
  }

  // Why new entries can't go at line: a block left open above would take them for its own, a
  // new block inside another one would be none, and lines inside a toolbar's block would spoil it.
  std::optional<std::string> PlaceTrouble(std::size_t line) const {
    if (!m_lexed.IsLivePlace(line)) {
      return "Line " + std::to_string(line + 1) +
             " of the script, where new strings would go, is in a comment or in a part the "
             "resource compiler skips";
    }
    for (const ToolbarBlock& toolbar : m_toolbars) {
      // A place at the header itself is fine, as the new lines go in above it: with the header at
      // 20 and END at 25, places 21 to 25 are refused.
      if (toolbar.header < line && line <= toolbar.close) {
        return "The STRINGTABLE of the toolbar's language ends inside the toolbar";
      }
    }
    for (const StringEntryError& error : m_tables.errors) {
      if (error.openBlock && error.line < line) {
        return "The STRINGTABLE at line " + std::to_string(error.line + 1) + " of the script has " +
               error.what;
      }
    }
    // Entries for an existing block are meant to land inside one; the nesting test below concerns
    // a new block.
    if (m_lastBlock) return std::nullopt;
    for (const StringTableBlock& block : m_tables.blocks) {
      if (block.header < line && line <= block.close) {
        return "The toolbar lies inside the STRINGTABLE at line " +
               std::to_string(block.header + 1) + " of the script";
      }
    }
    return std::nullopt;
  }

  bool Refuse(const std::string& text) {
    m_ui.Message(MessageKind::Error, text);
    return false;
  }

  const TextLines& m_text;
  const LexedScript& m_lexed;
  const std::vector<ToolbarBlock>& m_toolbars;
  // Must stay declared above m_language, which is built from it; m_lastBlock points into its
  // blocks.
  const StringTables m_tables;
  const LanguageStrings m_language;
  const std::size_t m_header;
  Ui& m_ui;
  const StringTableBlock* m_lastBlock = nullptr;
  std::map<std::size_t, LineEdit> m_replaced;  // by entry's line: the first string for it wins
  ScriptLines m_added;
};

}  // namespace

std::optional<std::string> WriteStringEntries(const std::string& script,
                                              const std::string& toolbarId,
                                              const std::vector<CommandString>& strings,
                                              const std::vector<DefinedValue>& values, Ui& ui) {
  const TextLines text = SplitText(script);
  const LexedScript lexed(text.lines, Reader::ResourceCompiler);
  const ToolbarBlocks toolbars = FindToolbarBlocks(lexed, toolbarId);
  if (toolbars.failure || toolbars.blocks.empty()) return std::nullopt;
  EntryWriter writer(text, lexed, toolbars.blocks, values, ui);
  for (const CommandString& string : strings) {
    // Edits gathered so far are dropped with the writer, so the script gets all strings or none.
    if (!writer.Write(string)) return std::nullopt;
  }
  return writer.Result(script);
}

bool WriteStringsIntoTempScript(const std::string& tempFolder, const std::string& headerPath,
                                const std::string& toolbarId,
                                const std::vector<CommandString>& strings, Ui& ui) {
  // Nothing to write counts as success and leaves the temp script unread.
  if (strings.empty()) return true;
  try {
    std::string script;
    if (!ReadFileBytes(JoinPath(tempFolder, kTempScriptName), script)) return false;
    std::vector<std::string> header;
    ReadTextLines(headerPath, header);
    const std::optional<std::string> written =
        WriteStringEntries(script, toolbarId, strings, ReadDefinedValues(header), ui);
    return written && WriteTempBytes(tempFolder, kTempScriptName, *written);
  } catch (const FileError& error) {
    ui.Message(MessageKind::Error, error.what());
    return false;
  }
}

}  // namespace morvane
