/*
 * Matches STRINGTABLE entries to command symbols for one language of a script. The constructor
 * picks the language from a line, indexes the header's definitions by name and by 16-bit value,
 * and indexes the entries by symbol or by number; lookups then join these indexes.
 * ReadToolbarStrings runs the whole path, from lexing the lines to UTF-8 text. The indexes hold
 * views and pointers into the tables and values passed in, so those must stay alive and unchanged.
 */
#include "rcread/language_strings.h"

#include "base/code_page.h"
#include "rcread/id_value.h"
#include "rcread/toolbar_blocks.h"

namespace morvane {

namespace {

// The line the identifier's first TOOLBAR block starts at; nothing when the script has none.
std::optional<std::size_t> FirstToolbarLine(const LexedScript& script,
                                            const std::string& toolbarId) {
  const ToolbarBlocks found = FindToolbarBlocks(script, toolbarId);
  // A failed search counts as no toolbar, which makes LanguageStrings take the blocks of every
  // language.
  if (found.failure || found.blocks.empty()) return std::nullopt;
  return found.blocks.front().header;
}

}  // namespace

LanguageStrings::LanguageStrings(const StringTables& tables, std::optional<std::size_t> line,
                                 const std::vector<DefinedValue>& values)
    : m_tables(tables), m_everyBlock(!line) {
  if (line) {
    m_section = SectionAt(tables, *line);
    m_language = SectionLanguage(tables, m_section);
  }
  m_values.reserve(values.size());
  for (const DefinedValue& value : values) {
    const long long id = IdValue(value.value);
    // A repeated name is left out of both maps. With A defined as 1 and then as 2, only 1 leads to
    // A, so Find and ByCommand agree.
    if (m_values.emplace(value.name, id).second) m_names.emplace(id, value.name);
  }
  for (const StringEntry& entry : tables.entries) {
    if (!Holds(tables.blocks[entry.block])) continue;
    if (const std::optional<long long> number = IntegerValue(entry.id)) {
      // emplace leaves an existing key alone, so the first entry wins. Reducing the number lets an
      // entry written as -32757 match a symbol defined as 0x800B.
      m_byNumber.emplace(IdValue(*number), &entry);
    } else {
      m_bySymbol.emplace(entry.id, &entry);
    }
  }
}

bool LanguageStrings::Holds(const StringTableBlock& block) const {
  return m_everyBlock || block.language == m_language;
}

const StringEntry* LanguageStrings::Find(const std::string& command) const {
  if (const auto symbol = m_bySymbol.find(std::string_view(command)); symbol != m_bySymbol.end()) {
    return symbol->second;
  }
  const auto value = m_values.find(std::string_view(command));
  if (value == m_values.end()) return nullptr;
  const auto number = m_byNumber.find(value->second);
  return number == m_byNumber.end() ? nullptr : number->second;
}

std::map<std::string, const StringEntry*> LanguageStrings::ByCommand() const {
  std::map<std::string, const StringEntry*> found;
  // Symbols go in first because emplace will not replace them: an entry naming the command beats
  // one giving its number, as in Find.
  for (const auto& [symbol, entry] : m_bySymbol) found.emplace(symbol, entry);
  for (const auto& [number, entry] : m_byNumber) {
    // One number can serve several names, and each gets the same entry; a number that no
    // definition has adds nothing.
    const auto [first, last] = m_names.equal_range(number);
    for (auto name = first; name != last; ++name) found.emplace(name->second, entry);
  }
  return found;
}

ToolbarStringsRead ReadToolbarStrings(const std::vector<std::string_view>& script,
                                      TextEncoding encoding, const std::string& toolbarId,
                                      const std::vector<DefinedValue>& values) {
  const LexedScript lexed(script, Reader::ResourceCompiler);
  const StringTables tables = ReadStringTables(lexed);
  const LanguageStrings strings(tables, FirstToolbarLine(lexed, toolbarId), values);
  ToolbarStringsRead read{{}, tables.errors};
  // In key order, so each goes in at the end.
  for (const auto& [command, entry] : strings.ByCommand()) {
    // The text is converted with the code page at the entry's last line. The result owns its
    // strings, so it can outlive the local tables.
    read.byCommand.emplace_hint(
        read.byCommand.end(), command,
        ScriptTextToUtf8(entry->text, encoding, CodePageAt(tables, entry->last)));
  }
  return read;
}

}  // namespace morvane
