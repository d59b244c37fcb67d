#pragma once

#include <vector>

#include "rcread/defined_values.h"
#include "rcread/id_table.h"

namespace morvane {

// The framework's standard command symbols (the ID_FILE_, ID_EDIT_, ID_VIEW_, ID_WINDOW_,
// ID_HELP_ and ID_APP_ families and their neighbours that wizards put on menus and toolbars),
// with the values its afxres.h gives them. Projects use them without defining them, so a new
// button named after one must not get a definition of its own.
void AddFrameworkSymbols(IdTable& table);
// The same symbols with their values, in the order above.
const std::vector<DefinedValue>& FrameworkSymbolValues();

}  // namespace morvane
