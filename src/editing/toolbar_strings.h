#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"
#include "model/command_strings.h"
#include "editing/editor.h"
#include "rcread/string_table.h"

namespace morvane {

// What Scan reads of the strings the script's STRINGTABLE entries give commands: from the
// language section of the toolbar (numeric IDs through the header's definitions), split into
// prompt and tooltip, with the lines of string tables that are no valid entries. It touches no
// editor, so that it can run beside the cutting of the strip.
struct ScannedStrings {
  std::map<std::string, ButtonStrings> byCommand;
  std::vector<StringEntryError> errors;
  std::optional<std::string> failure;  // the header could not be read: no strings
};
ScannedStrings ReadScannedStrings(const std::string& headerPath,
                                  const std::vector<std::string_view>& script,
                                  TextEncoding encoding, const std::string& toolbarId);

// Scan: the strings as m_strings; a failure is told as an error, the lines that are no entries,
// with their numbers, as a warning.
void LoadToolbarStrings(Editor& editor, ScannedStrings scanned);

// Generate: the strings of the toolbar's commands that were changed or added go into the
// rewritten script of the temp folder, after the rewritten header has given new commands their
// values. True when there are none; false when they are refused or cannot be written (told).
bool WriteToolbarStrings(const Editor& editor);

}  // namespace morvane
