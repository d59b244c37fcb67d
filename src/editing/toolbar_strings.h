#pragma once

#include <string>
#include <vector>

#include "base/text_file.h"
#include "editing/editor.h"

namespace morvane {

// Scan: the strings the script's STRINGTABLE entries (in its lines, read already) give commands,
// from the language section of the toolbar loaded (numeric IDs through the header's definitions),
// as m_strings; the lines of string tables that are no valid entries are reported, with their
// numbers, as a warning.
void LoadToolbarStrings(Editor& editor, const std::vector<std::string>& script,
                        TextEncoding encoding);

// Generate: the strings of the toolbar's commands that were changed or added go into the
// rewritten script of the temp folder, after the rewritten header has given new commands their
// values. True when there are none; false when they are refused or cannot be written (told).
bool WriteToolbarStrings(const Editor& editor);

}  // namespace morvane
