#pragma once

#include <string>
#include <vector>

#include "editing/editor.h"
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
// bitmap identifier, then the commands of new buttons in list order. Names that are no C
// identifiers (empty, or a plain number) are left alone.
struct NewSymbols {
  std::vector<std::string> resources;
  std::vector<std::string> commands;
};
NewSymbols SymbolsToDefine(const Editor& editor, const IdTable& known);

// The header with a definition line per new symbol, resources valued from next.resource and
// commands from next.command, placed after the definitions above the marker line (at the end
// of a header without marker), and both next-value lines set one above the last value given out.
std::vector<std::string> DefineSymbols(const std::vector<std::string>& header,
                                       const NewSymbols& symbols, NextValues next);

// Writes the header, with the toolbar's new symbols defined, as the header's name in the temp
// folder, in the header's own encoding and line ends. False when the known symbols cannot be
// collected, a file cannot be opened, or a next-value line is missing or zero.
bool WriteIdsToResource(const Editor& editor, const std::string& headerPath);

}  // namespace morvane
