#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lint/toolbar_view.h"
#include "rcread/defined_values.h"
#include "rcread/script_lexer.h"

namespace morvane::lint {

struct HeaderFile {
  std::string path;
  std::vector<std::string> lines;
  std::vector<Definition> definitions;
};

// The line a finding gives for a definition: from 1.
inline int FindingLine(const Definition& definition) {
  return static_cast<int>(definition.line + 1);
}

// Everything a check of a project has read: the script, its header, the further symbol files,
// and the toolbars to check with their strips.
struct ProjectView {
  std::string scriptPath;  // as given
  std::vector<std::string> script;
  const LexedScript* lexed = nullptr;  // the script's lines as the resource compiler reads them
  // The project's header: the one with the resource editor's _APS_NEXT_ counters.
  std::optional<HeaderFile> header;
  // The --id-file headers and the other headers the script includes.
  std::vector<HeaderFile> symbolFiles;
  std::vector<ToolbarView> toolbars;
};

}  // namespace morvane::lint
