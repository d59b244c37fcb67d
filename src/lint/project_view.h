#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lint/header_definitions.h"
#include "lint/toolbar_view.h"
#include "rcread/id_table.h"

namespace morvane::lint {

struct HeaderFile {
  std::string path;
  std::vector<Definition> definitions;
};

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
