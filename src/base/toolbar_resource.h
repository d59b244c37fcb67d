#pragma once

#include <string>
#include <vector>

#include "base/button_entry.h"

namespace morvane {

// The form of the lines written for a new toolbar: the current one, or the older "VC6" one with
// DISCARDABLE and MOVEABLE PURE.
enum class ScriptDialect { Current, Vc6 };

// What a script says of one toolbar: its bitmap line, its size and the entries of its block.
struct ToolbarResource {
  std::string bitmapId;
  std::string bitmapPath;  // as written, without quotes, backslashes still doubled
  std::string toolbarId;   // emptied when the size cannot be read
  int buttonWidth = 0;
  int buttonHeight = 0;
  std::vector<ButtonEntry> entries;
};

}  // namespace morvane
