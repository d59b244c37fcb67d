#pragma once

#include <string>
#include <vector>

#include "base/button_entry.h"
#include "base/text_lines.h"
#include "base/ui.h"
#include "rcread/c_integer.h"
#include "rcread/id_table.h"

namespace morvane {

inline constexpr char kNextValuesMarker[] = "// Next default values for new objects";

// One of the next-value counters the resource editor keeps in a header, as the header writes it.
struct NextValue {
  long long value = 0;   // 0 when no line names it or nothing follows the name
  bool isNumber = true;  // false when what follows the name is no C integer (a sign, a word)
  IntegerForm form;      // decimal, hex or octal, suffix: the new value is written the same way
  std::string text;      // the word after the name, for messages
};

struct NextValues {
  NextValue command;
  NextValue resource;
};

// The counters the header's _APS_NEXT_COMMAND_VALUE and _APS_NEXT_RESOURCE_VALUE definitions
// give, read as the compiler reads them (see ReadDefinitions); a later one overrides an earlier
// one.
NextValues ReadNextValues(const std::vector<std::string>& header);

// Symbols the toolbar brings that the project does not define, each once: a new toolbar's
// bitmap identifier (empty for a toolbar the script has), then the commands of new buttons in
// list order. Names that are no C identifiers (empty, or a plain number) are left alone.
struct NewSymbols {
  std::vector<std::string> resources;
  std::vector<std::string> commands;
};
NewSymbols SymbolsToDefine(const std::vector<ButtonEntry>& buttons, const std::string& newBitmapId,
                           const IdTable& known);

// The header with a definition line per new symbol, resources valued from the resource counter
// and commands from the command counter (see GiveValues: each skips the values the known symbols
// use, as 16-bit IDs, and stays within its range), placed after the definitions above the marker
// line (at the end of a header without marker); a next-value definition is set one above the last
// value its counter gave out, in the form it had, and stays as it was when its counter gave none.
// Every other line of the header stays as it is: without new symbols, every line does.
std::vector<std::string> DefineSymbols(const std::vector<std::string>& header,
                                       const NewSymbols& symbols, const NextValues& next,
                                       const IdTable& known);

// Writes the header, with the symbols the buttons and a new toolbar's bitmap bring defined, as
// the header's name in the temp folder, in the header's own encoding and line ends: the header's
// very bytes when nothing is new. False when a file cannot be opened, a next-value line is missing
// or zero, a counter is no number or a range has no free value left (each told to the person as
// an error naming the file); file errors are reported. A counter that starts again at the bottom
// of its range is told as a warning.
bool WriteHeaderSymbols(const std::string& headerPath, const std::string& tempFolder,
                        const std::vector<ButtonEntry>& buttons, const std::string& newBitmapId,
                        const IdTable& known, Ui& ui);

}  // namespace morvane
