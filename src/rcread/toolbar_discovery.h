#pragma once

#include <string>
#include <vector>

#include "base/ui.h"
#include "rcread/id_table.h"

namespace morvane {

inline constexpr char kScriptNotOpenedMessage[] = "Cannot open resource file.\nAborting";

// The symbols that name a TOOLBAR resource in the code the resource compiler reads of the script,
// given as the file's bytes (the first word of its header line, see ToolbarHeaderName), in the
// symbols' order, each once.
std::vector<std::string> ListedToolbarIds(const std::string& script, const IdTable& symbols);

// ListedToolbarIds of the script file with the symbol file's names. Reports an unopenable script
// and returns false; a missing symbol file is reported and lists nothing.
bool FindToolbarIds(const std::string& symbolFilePath, const std::string& scriptPath,
                    std::vector<std::string>& toolbarIds, Ui& ui);

}  // namespace morvane
