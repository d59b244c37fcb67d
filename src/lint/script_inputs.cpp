/*
 * Turns the paths a run was given into the list of scripts to check, keeping the order of the
 * inputs and sorting only within each folder. A folder without scripts becomes a problem of the
 * run.
 */
#include "lint/script_inputs.h"

#include <algorithm>
#include <filesystem>

#include "base/strings.h"

namespace fs = std::filesystem;

namespace morvane::lint {

namespace {

std::vector<std::string> ScriptsBelow(const std::string& folder) {
  std::vector<std::string> scripts;
  std::error_code ec;
  const auto options = fs::directory_options::skip_permission_denied;
  for (fs::recursive_directory_iterator it(folder, options, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec) && LowerCase(it->path().extension().string()) == ".rc") {
      scripts.push_back(it->path().string());
    }
  }
  // The file system gives entries in no set order; sorting makes the output the same from run to
  // run.
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

}  // namespace

ScriptInputs ScriptsOf(const std::vector<std::string>& inputs) {
  ScriptInputs found;
  for (const std::string& input : inputs) {
    std::error_code ec;
    // A path that does not exist also goes through here as a script, and CheckProject then reports
    // that it cannot be read.
    if (!fs::is_directory(input, ec)) {
      found.scripts.push_back(input);
      continue;
    }
    const std::vector<std::string> below = ScriptsBelow(input);
    if (below.empty()) found.problems.push_back({input, "the folder holds no .rc script"});
    found.scripts.insert(found.scripts.end(), below.begin(), below.end());
  }
  return found;
}

}  // namespace morvane::lint
