#pragma once

#include <vector>

#include "base/button_entry.h"
#include "model/command_strings.h"

namespace morvane {

// The buttons of a toolbar, whatever sizes it is drawn at: its entries in order and the prompts
// and tooltips of their commands.
struct ButtonList {
  std::vector<ButtonEntry> entries;
  CommandStrings strings;
};

// Whether two lists of entries make the same toolbar: the same kinds, symbols, picture files and
// new marks in the same order. Picture indices only say where the views keep the pictures.
bool SameEntries(const std::vector<ButtonEntry>& left, const std::vector<ButtonEntry>& right);
// The same entries with the same strings.
bool SameButtons(const ButtonList& left, const ButtonList& right);

}  // namespace morvane
