#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/toolbar_resource.h"
#include "base/ui.h"
#include "rcread/toolbar_blocks.h"

namespace morvane {

// What reading one toolbar out of a script gives: the resource, the messages to show in order,
// and whether it holds at least one entry.
struct ToolbarParse {
  ToolbarResource resource;
  std::vector<ScriptMessage> messages;
  bool parsed = false;
};

// The first TOOLBAR block of the ID (see FindToolbarBlocks) with its size and its bitmap line.
// A script that holds several blocks of the ID (one per language, say) adds a message saying so.
ToolbarParse ParseToolbarText(const std::vector<std::string>& script, const std::string& toolbarId);
// The same on lines that are views (ViewText).
ToolbarParse ParseToolbarText(const std::vector<std::string_view>& script,
                              const std::string& toolbarId);

// A parse's messages shown through the Ui and its entries appended to the resource, its other
// fields taken; whether it parsed.
bool TakeToolbarParse(ToolbarParse parse, ToolbarResource& resource, Ui& ui);

// ParseToolbarText on a script file, taken as TakeToolbarParse takes it. False, without a
// message, when the script cannot be opened.
bool ParseToolbarResource(const std::string& scriptPath, const std::string& toolbarId,
                          ToolbarResource& resource, Ui& ui);

}  // namespace morvane
