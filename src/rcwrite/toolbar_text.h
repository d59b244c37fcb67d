#pragma once

#include <string>
#include <vector>

#include "base/button_entry.h"
#include "base/toolbar_resource.h"

namespace morvane {

std::string ToolbarHeaderLine(const std::string& toolbarId, int width, int height,
                              ScriptDialect dialect);
// The bitmap line of a new toolbar: its file always lies in the project's res folder.
std::string BitmapLine(const std::string& bitmapId, const std::string& fileName,
                       ScriptDialect dialect);
// The BUTTON line of a button, the SEPARATOR line of a separator.
std::string ToolbarEntryLine(const ButtonEntry& entry);
// BEGIN, the line of each entry, END.
std::vector<std::string> ToolbarBlockLines(const std::vector<ButtonEntry>& buttons);

// The toolbar's header and block as plain text, each line ended by a line feed: what "Copy to
// clipboard" puts on the clipboard.
std::string FormatToolbarText(const ToolbarResource& toolbar, ScriptDialect dialect);

}  // namespace morvane
