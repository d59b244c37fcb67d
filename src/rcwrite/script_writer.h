#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/button_entry.h"
#include "base/toolbar_resource.h"
#include "base/ui.h"

namespace morvane {

using ScriptLines = std::vector<std::string>;

// The script's bytes with the entries' lines written over the BEGIN-to-END lines of the
// identifier's TOOLBAR blocks, found as the parser finds them (FindToolbarBlocks); every other
// byte stays. Blocks that are all alike (size, entries and bitmap file) are all written, so that
// each language keeps the buttons of the strip they share; when they differ, the Ui is asked
// whether to write the first one only. Nothing when there is no block, a block is open (the
// parse warning is shown) or the answer is no.
std::optional<std::string> ReplaceToolbarText(const std::string& script,
                                              const std::string& toolbarId,
                                              const std::vector<ButtonEntry>& buttons, Ui& ui);

// The script's bytes with the lines of a new toolbar after the "//" line that closes the head of
// its toolbar section, the first one the compiler reads (heads in comments and dead regions are
// none); lines between "// Toolbar" and that "//" stay where they were. A script without a
// toolbar section gets one (see ToolbarSectionPlace). Every other byte stays. Nothing when the
// section's head never closes, or the place lies in a comment or a dead region.
std::optional<std::string> InsertToolbarText(const std::string& script, const ScriptLines& toolbar);

// The lines a new toolbar adds: its bitmap line, an empty line, its header and block, an empty
// line.
ScriptLines NewToolbarLines(const ToolbarResource& toolbar, ScriptDialect dialect);

// Write the script, rewritten, as "tmp_res.txt" in the temp folder. False when the script cannot
// be read, the block cannot be placed or the file cannot be written; file errors are reported
// with the system's text.
bool ReplaceToolbarBlock(const std::string& scriptPath, const std::string& toolbarId,
                         const std::vector<ButtonEntry>& buttons, const std::string& tempFolder,
                         Ui& ui);
// False also for a toolbar without identifier or bitmap identifier.
bool InsertNewToolbarBlock(const std::string& scriptPath, const ToolbarResource& toolbar,
                           ScriptDialect dialect, const std::string& tempFolder, Ui& ui);

}  // namespace morvane
