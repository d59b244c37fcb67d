#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lint/toolbar_view.h"
#include "rcread/defined_values.h"
#include "rcread/id_table.h"

namespace morvane::lint {

struct HeaderFile {
  std::string path;
  std::vector<Definition> definitions;
};

// The line a finding gives for a definition: from 1.
inline int FindingLine(const Definition& definition) {
  return static_cast<int>(definition.line + 1);
}

// Everything a check of a project has read: the script, its resource.h, the further symbol
// files, and the toolbars to check with their strips.
struct ProjectView {
  std::string scriptPath;  // as given
  std::vector<std::string> script;
  std::optional<HeaderFile> header;  // when resource.h beside the script reads
  std::vector<HeaderFile> idFiles;   // those that read
  IdTable standardSymbols;
  std::vector<ToolbarView> toolbars;
};

}  // namespace morvane::lint
