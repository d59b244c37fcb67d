#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text_file.h"
#include "rcread/defined_values.h"
#include "rcread/string_table.h"

namespace morvane {

// The STRINGTABLE entries of one language, found by the command they give a string to. An
// entry's ID is a symbol, or a number that stands for every symbol the header defines with it,
// compared as 16-bit IDs.
class LanguageStrings {
 public:
  // The entries of the blocks in the language of the section that holds line; of every block
  // when there is no line. The tables must outlive this.
  // The values must outlive this too.
  LanguageStrings(const StringTables& tables, std::optional<std::size_t> line,
                  const std::vector<DefinedValue>& values);

  // The command's entry: the first whose ID is the symbol, else the first whose number is the
  // symbol's value; nullptr when there is none.
  const StringEntry* Find(const std::string& command) const;
  // Every command with an entry, and its entry as Find gives it.
  std::map<std::string, const StringEntry*> ByCommand() const;

  int Section() const { return m_section; }
  // Whether a block is in this language; every block is when there was no line.
  bool Holds(const StringTableBlock& block) const;

 private:
  const StringTables& m_tables;
  bool m_everyBlock;
  int m_section = 0;
  std::string m_language;
  // Hashed: a large script has tens of thousands of entries and a header as many definitions.
  std::unordered_map<std::string_view, long long> m_values;  // the first definition of each name
  std::unordered_multimap<long long, std::string_view> m_names;
  std::unordered_map<std::string_view, const StringEntry*> m_bySymbol;  // views into the tables
  std::unordered_map<long long, const StringEntry*> m_byNumber;
};

// The strings the toolbar's language section of a script's lines gives commands (see
// LanguageStrings, with the line of the identifier's first TOOLBAR block, or every block when it
// has none), as UTF-8, and the lines of the script's STRINGTABLE blocks that are no entries.
struct ToolbarStringsRead {
  std::map<std::string, std::string> byCommand;
  std::vector<StringEntryError> errors;
};
ToolbarStringsRead ReadToolbarStrings(const std::vector<std::string_view>& script,
                                      TextEncoding encoding, const std::string& toolbarId,
                                      const std::vector<DefinedValue>& values);

}  // namespace morvane
