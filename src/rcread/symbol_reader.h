#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ui.h"
#include "rcread/id_table.h"

namespace morvane {

// Appends the names that a header's object-like definitions with a value give, as the compiler
// reads them (see ReadDefinitions), in line order, and the values that are integer constants
// (the resource editor's _APS_ counters aside).
void AddDefinedNames(const std::vector<std::string_view>& lines, IdTable& table);
void AddDefinedNames(const std::vector<std::string>& lines, IdTable& table);

// AddDefinedNames on a header file. Reports a missing or unreadable file through the Ui and
// returns false.
bool ReadSymbolNames(const std::string& path, IdTable& table, Ui& ui);

}  // namespace morvane
