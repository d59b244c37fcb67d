#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rcread/script_lexer.h"

namespace morvane {

// One STRINGTABLE resource; lines are indices into the script's lines.
struct StringTableBlock {
  std::size_t header = 0;  // "STRINGTABLE", with or without memory flags
  std::size_t open = 0;    // its BEGIN or "{"
  std::size_t close = 0;   // its END or "}"
  int section = 0;         // how many LANGUAGE statements between resources stand above it
  // The LANGUAGE statement the block is in, its own or its section's, in upper case without
  // blanks; empty before the first one.
  std::string language;
};

// One entry of a STRINGTABLE block: an ID and its string, on one line or the ID alone on the line
// before the string. The string may be several literals, which the compiler joins: on one line, or
// on lines of their own after it.
struct StringEntry {
  std::size_t block = 0;  // index into StringTables::blocks
  std::size_t first = 0;  // the line of its ID
  std::size_t last = 0;   // the line of its last literal
  std::string id;         // a symbol or a number, as written
  // The string's characters, its escapes ("", \n, \t, \\) decoded, in the script's own
  // characters (bytes of its code page for an 8-bit script).
  std::string text;
  std::size_t stringLine = 0;  // the line of its first literal
  // Where the literals, their quotes included, start in line stringLine and end in line last:
  // within one line they can be replaced there alone.
  std::size_t quoteBegin = 0;
  std::size_t quoteEnd = 0;
  // A directive stands between its literals: which of them the compiler takes is not known.
  bool acrossDirective = false;
};

// A line of a STRINGTABLE block that is no entry, or the header of a block without BEGIN or END;
// it is left as it is.
struct StringEntryError {
  std::size_t line = 0;
  std::string what;
  bool openBlock = false;  // the header of a block without BEGIN or END
  bool operator==(const StringEntryError&) const = default;
};

struct StringTables {
  std::vector<StringTableBlock> blocks;  // in file order
  std::vector<StringEntry> entries;      // in file order
  std::vector<StringEntryError> errors;  // in file order
  // The LANGUAGE statements between resources: the line of each and its text as blocks hold it.
  std::vector<std::size_t> languageLines;
  std::vector<std::string> languages;
  // The "#pragma code_page(N)" lines and their numbers.
  std::vector<std::size_t> codePageLines;
  std::vector<int> codePages;
};

// Every STRINGTABLE block in the code the resource compiler reads of a script (see LexedScript),
// with its entries. Keywords in any case; comments, directives and dead lines are skipped. Between
// the header and BEGIN (or "{") may stand LANGUAGE, CHARACTERISTICS and VERSION statements; a
// LANGUAGE statement there is the block's own. A block without BEGIN or END gives one error at its
// header and no entries.
StringTables ReadStringTables(const LexedScript& script);
// The same on the script's lines, lexed for the resource compiler.
StringTables ReadStringTables(const std::vector<std::string>& script);
// The same on lines that are views (ViewText).
StringTables ReadStringTables(const std::vector<std::string_view>& script);

// The language section a line lies in: the LANGUAGE statements above it.
int SectionAt(const StringTables& tables, std::size_t line);
// The section's LANGUAGE statement as blocks hold it; empty for section 0.
const std::string& SectionLanguage(const StringTables& tables, int section);
// The code page in force at a line of an 8-bit script: the last "#pragma code_page" above it;
// the default code page when there is none or it says DEFAULT.
int CodePageAt(const StringTables& tables, std::size_t line);

}  // namespace morvane
