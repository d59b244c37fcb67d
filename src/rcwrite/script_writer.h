#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/button_entry.h"
#include "base/toolbar_resource.h"
#include "base/ui.h"

namespace morvane {

using ScriptLines = std::vector<std::string>;

// The script with the body of every TOOLBAR block of the identifier replaced by the entries' lines;
// each header line stays as it was. A header is a line whose first word is the identifier and whose
// second word is TOOLBAR; its block ends at the first line that reads END once comments and blanks
// are set aside, as the parser reads it. Nothing when no such block exists or one has no END.
std::optional<ScriptLines> ReplaceToolbarLines(const ScriptLines& script,
                                               const std::string& toolbarId,
                                               const std::vector<ButtonEntry>& buttons);

// The script with the lines of a new toolbar after the "//" line that closes the head of its
// toolbar section; lines between "// Toolbar" and that "//" stay where they were. A script without
// a toolbar section gets one (see ToolbarSectionPlace). Nothing when the section's head never
// closes.
std::optional<ScriptLines> InsertToolbarLines(const ScriptLines& script,
                                              const ScriptLines& toolbar);

// The lines a new toolbar adds: its bitmap line, an empty line, its header and block, an empty
// line.
ScriptLines NewToolbarLines(const ToolbarResource& toolbar, int dialect);

// Write the script, rewritten, as "tmp_res.txt" in the temp folder, in the script's own encoding
// and line ends. False when the script cannot be read, the block cannot be placed or the file
// cannot be written; file errors are reported with the system's text.
bool ReplaceToolbarBlock(const std::string& scriptPath, const std::string& toolbarId,
                         const std::vector<ButtonEntry>& buttons, const std::string& tempFolder,
                         Ui& ui);
// False also for a toolbar without identifier or bitmap identifier.
bool InsertNewToolbarBlock(const std::string& scriptPath, const ToolbarResource& toolbar,
                           int dialect, const std::string& tempFolder, Ui& ui);

}  // namespace morvane
