#pragma once

#include <string>
#include <vector>

#include "rcread/id_table.h"

namespace morvane::lint {

// What a check of a project looks at besides the script and its resource.h.
struct CheckOptions {
  // The toolbars to check; every toolbar the script declares when empty.
  std::vector<std::string> toolbarIds;
  // Further headers whose #define lines count as defined symbols (afxres.h, say); each must read.
  std::vector<std::string> idFiles;
  // Names that count as defined without a header: the framework's standard symbols.
  IdTable standardSymbols;
};

}  // namespace morvane::lint
