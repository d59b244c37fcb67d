#pragma once

#include <string>
#include <vector>

#include "base/button_entry.h"
#include "base/toolbar_resource.h"

namespace morvane {

// Script dialects: the current line style, and the older "VC6" one with DISCARDABLE and
// MOVEABLE PURE. Any value but kVc6Dialect writes the current style.
inline constexpr int kCurrentDialect = 0;
inline constexpr int kVc6Dialect = 1;

std::string ToolbarHeaderLine(const std::string& toolbarId, int width, int height, int dialect);
// The bitmap line of a new toolbar: its file always lies in the project's res folder.
std::string BitmapLine(const std::string& bitmapId, const std::string& fileName, int dialect);
// The BUTTON line of an entry of kind BUTTON, the SEPARATOR line of any other.
std::string ToolbarEntryLine(const ButtonEntry& entry);
// BEGIN, the line of each entry, END.
std::vector<std::string> ToolbarBlockLines(const std::vector<ButtonEntry>& buttons);

// The toolbar's header and block as plain text, each line ended by a line feed: what "Copy to
// clipboard" puts on the clipboard.
std::string FormatToolbarText(const ToolbarResource& toolbar, int dialect);

}  // namespace morvane
