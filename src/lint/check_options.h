#pragma once

#include <string>
#include <vector>

namespace morvane::lint {

// A code turned on or off; of several switches of one code the last holds.
struct CodeSwitch {
  std::string code;
  bool on = false;
  bool operator==(const CodeSwitch&) const = default;
};

// What a check of a project looks at besides the script, and how it reports. Paths are as the
// person gave them.
struct CheckOptions {
  // The toolbars to check; every toolbar the script declares when empty.
  std::vector<std::string> toolbarIds;
  // Further headers whose #define lines count as defined symbols (afxres.h, say); each must read.
  std::vector<std::string> idFiles;
  // The project's header; when empty, found from the script's #include lines.
  std::string header;
  // Folders whose source files name the commands they handle: they turn symbol-unused on.
  std::vector<std::string> sourceFolders;
  std::vector<CodeSwitch> switches;
  bool warningsAsErrors = false;
  // A file of findings recorded earlier, which are not reported again.
  std::string baseline;
};

}  // namespace morvane::lint
