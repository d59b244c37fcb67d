#pragma once

#include <string>

#include "base/toolbar_resource.h"
#include "base/ui.h"

namespace morvane {

// Reads the bitmap line, the toolbar line and the BUTTON / SEPARATOR block of the toolbar with
// that ID, appending the entries to the resource. True when it holds at least one entry.
bool ParseToolbarResource(const std::string& scriptPath, const std::string& toolbarId,
                          ToolbarResource& resource, Ui& ui);

}  // namespace morvane
