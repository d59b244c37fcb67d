#pragma once

#include <string>
#include <vector>

#include "base/ui.h"

namespace morvane {

// The symbols of the symbol file that occur in a TOOLBAR line of the script, in the symbol file's
// order, each once. Reports an unopenable script and returns false.
bool FindToolbarIds(const std::string& symbolFilePath, const std::string& scriptPath,
                    std::vector<std::string>& toolbarIds, Ui& ui);

// Whether a script line declares a toolbar: the word TOOLBAR with a blank or tab on either side.
bool IsToolbarLine(const std::string& line);

}  // namespace morvane
