#pragma once

#include <string>

#include "base/ui.h"
#include "rcread/id_table.h"

namespace morvane {

// Appends the names that a header's "#define NAME value" lines define, and the values that are
// plain C integers (the resource editor's _APS_ counters aside). Reports a missing or unreadable
// file through the Ui and returns false; names read before a read error stay.
bool ReadSymbolNames(const std::string& path, IdTable& table, Ui& ui);

}  // namespace morvane
