#pragma once

#include <string>
#include <vector>

#include "base/button_entry.h"
#include "base/ui.h"
#include "rcread/id_table.h"

namespace morvane {

inline constexpr char kNextValuesMarker[] = "// Next default values for new objects";

// The two next-value counters the resource editor keeps in a header; 0 when a line is missing.
struct NextValues {
  long long command = 0;
  long long resource = 0;
};

// The counters the header's _APS_NEXT_COMMAND_VALUE and _APS_NEXT_RESOURCE_VALUE lines name; a
// later line overrides an earlier one. The name must not start the line.
NextValues ReadNextValues(const std::vector<std::string>& header);

// Symbols the toolbar brings that the project does not define, each once: a new toolbar's
// bitmap identifier (empty for a toolbar the script has), then the commands of new buttons in
// list order. Names that are no C
// identifiers (empty, or a plain number) are left alone.
struct NewSymbols {
  std::vector<std::string> resources;
  std::vector<std::string> commands;
};
NewSymbols SymbolsToDefine(const std::vector<ButtonEntry>& buttons, const std::string& newBitmapId,
                           const IdTable& known);

// The header with a definition line per new symbol, resources valued from next.resource and
// commands from next.command, placed after the definitions above the marker line (at the end
// of a header without marker), and both next-value lines set one above the last value given out.
std::vector<std::string> DefineSymbols(const std::vector<std::string>& header,
                                       const NewSymbols& symbols, NextValues next);

// Writes the header, with the symbols the buttons and a new toolbar's bitmap bring defined, as
// the header's name in the temp folder, in the header's own encoding and line ends. False when a
// file cannot be opened or a next-value line is missing or zero; file errors are reported.
bool WriteHeaderSymbols(const std::string& headerPath, const std::string& tempFolder,
                        const std::vector<ButtonEntry>& buttons, const std::string& newBitmapId,
                        const IdTable& known, Ui& ui);

}  // namespace morvane
