/*
 * Indexes the string table entries of one language and looks up the entry that belongs to a
 * command. ReadToolbarStrings runs the whole path: it reads the tables, takes the language from
 * the section where the toolbar's first block starts, builds the indexes and converts each
 * command's text to UTF-8. The indexes hold views and pointers into the tables and the values, so
 * neither may change while a LanguageStrings is in use.
 */
#include "rcread/language_strings.h"

#include "base/code_page.h"
#include "rcread/toolbar_blocks.h"

namespace morvane {

LanguageStrings::LanguageStrings(const StringTables& tables, std::optional<std::size_t> line,
                                 const std::vector<DefinedValue>& values)
    : m_tables(tables), m_everyBlock(!line) {
  if (line) {
    m_section = SectionAt(tables, *line);
    m_language = SectionLanguage(tables, m_section);
  }
  m_values.reserve(values.size());
  for (const DefinedValue& value : values) {
    // A name defined twice keeps its first value, and only that value leads back to it in m_names;
    // otherwise ByCommand could give an entry that Find does not.
    if (m_values.emplace(value.name, value.value).second) m_names.emplace(value.value, value.name);
  }
  for (const StringEntry& entry : tables.entries) {
    if (!Holds(tables.blocks[entry.block])) continue;
    if (const std::optional<long long> number = NumberValue(entry.id)) {
      m_byNumber.emplace(*number, &entry);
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
  // Symbols go in first because emplace does not replace: an entry found by symbol wins over one
  // found by number, as in Find.
  for (const auto& [symbol, entry] : m_bySymbol) found.emplace(symbol, entry);
  for (const auto& [number, entry] : m_byNumber) {
    // When ID_A and ID_B are both defined as 32771, the entry numbered 32771 goes in under both
    // names.
    const auto [first, last] = m_names.equal_range(number);
    for (auto name = first; name != last; ++name) found.emplace(name->second, entry);
  }
  return found;
}

std::optional<std::size_t> ToolbarHeaderLine(const std::vector<std::string_view>& script,
                                             const std::string& toolbarId) {
  const ToolbarBlocks found = FindToolbarBlocks(script, toolbarId);
  // A script whose toolbar cannot be read counts as having no line, so the strings of every block
  // are then used.
  if (found.failure || found.blocks.empty()) return std::nullopt;
  return found.blocks.front().header;
}

ToolbarStringsRead ReadToolbarStrings(const std::vector<std::string_view>& script,
                                      TextEncoding encoding, const std::string& toolbarId,
                                      const std::vector<DefinedValue>& values) {
  const StringTables tables = ReadStringTables(script);
  const LanguageStrings strings(tables, ToolbarHeaderLine(script, toolbarId), values);
  ToolbarStringsRead read{{}, tables.errors};
  // In key order, so each goes in at the end.
  for (const auto& [command, entry] : strings.ByCommand()) {
    read.byCommand.emplace_hint(
        read.byCommand.end(), command,
        ScriptTextToUtf8(entry->text, encoding, CodePageAt(tables, entry->last)));
  }
  return read;
}

}  // namespace morvane
