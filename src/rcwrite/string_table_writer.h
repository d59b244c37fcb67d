#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ui.h"
#include "rcread/defined_values.h"

namespace morvane {

// The resource compiler takes strings of at most this many characters.
inline constexpr std::size_t kMaxStringLength = 4097;

// A command's string as the framework reads it, "Prompt\nTooltip", in UTF-8.
struct CommandString {
  std::string command;
  std::string text;
};

// The script's bytes with each command's string written into the STRINGTABLE blocks the resource
// compiler reads in the language of the identifier's first TOOLBAR block (see LanguageStrings;
// values resolve numeric IDs): over the string of the command's entry where it has one, so that
// only that line changes (all of the entry's lines when its string runs over several); else as a
// new entry at the end of the section's last block of that language, or in a new block just
// before the toolbar's section (its "// Toolbar" head, else the toolbar's own block). New entries
// and blocks are written the way Visual Studio writes them. Every other byte stays. Nothing, after
// a message, when a string is longer than the resource compiler takes, an 8-bit script's code page
// cannot hold it, an entry can't be rewritten whole (a directive between its literals) or a new
// entry would go where the resource compiler would not take it (below a block without BEGIN, into
// a toolbar's block, into a comment or a dead region); nothing when the script has no valid block
// of the identifier.
std::optional<std::string> WriteStringEntries(const std::string& script,
                                              const std::string& toolbarId,
                                              const std::vector<CommandString>& strings,
                                              const std::vector<DefinedValue>& values, Ui& ui);

// WriteStringEntries on the rewritten script of the temp folder, with the values of the header
// at headerPath. True when there is nothing to write; false when the script cannot be read or
// written (file errors are reported) or the strings are refused.
bool WriteStringsIntoTempScript(const std::string& tempFolder, const std::string& headerPath,
                                const std::string& toolbarId,
                                const std::vector<CommandString>& strings, Ui& ui);

}  // namespace morvane
