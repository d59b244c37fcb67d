#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rcread/script_lexer.h"

namespace morvane {

inline constexpr char kToolbarSectionTitle[] = "// Toolbar";

// The comment lines that open a script's toolbar section, as the resource editor writes them.
std::vector<std::string> ToolbarSectionHead();

// Where a script without a toolbar section gets one: a line index of the script before which the
// section is inserted, at a place the resource compiler reads and the resource editor does not
// skip. Scripts of the resource editor get it among the first language's resources, right after
// the APSTUDIO_INVOKED block that follows its LANGUAGE statement (the TEXTINCLUDE resources).
// Other scripts get it at the end, but before a closing "#ifndef APSTUDIO_INVOKED" block and the
// comment lines above it.
std::size_t ToolbarSectionPlace(const LexedScript& script);

}  // namespace morvane
