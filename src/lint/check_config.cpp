/*
 * Finds the config file that applies to a script, reads it into CheckOptions and merges those with
 * the command line's. Reading goes line by line: a line is trimmed, split into a name and a value
 * and applied to the options, and the first problem text that comes back ends the reading. An
 * empty problem text means success.
 */
#include "lint/check_config.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "base/strings.h"
#include "lint/code_switches.h"
#include "lint/quiet_reading.h"

namespace fs = std::filesystem;

namespace morvane::lint {

namespace {

// A folder that cannot be resolved counts as the root, so that the upward search in FindConfigFile
// ends there instead of going on.
bool IsRoot(const fs::path& folder) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(folder, ec).lexically_normal();
  return ec || absolute == absolute.root_path();
}

// The folder above, named from the given one: a relative name goes on with "..".
fs::path FolderAbove(const fs::path& folder) {
  if (folder == ".") return "..";
  // The parent_path of "../.." is "..", a step back down, so another ".." is appended: from "."
  // the walk goes "..", "../..", "../../..".
  if (folder.filename() == "..") return folder / "..";
  return folder.parent_path();
}

// "NAME VALUE" or "NAME=VALUE", dashes before the name left out.
std::pair<std::string, std::string> OptionOf(const std::string& line) {
  // A line of dashes alone gives an empty name, which ApplyOption then turns down as an unknown
  // option.
  const std::size_t start = std::min(line.find_first_not_of('-'), line.size());
  const std::size_t end = line.find_first_of(" \t=", start);
  if (end == std::string::npos) return {line.substr(start), ""};
  const std::size_t value = line[end] == '=' ? end + 1 : end;
  return {line.substr(start, end - start), TrimBlanks(line.substr(value))};
}

std::string AddSwitches(const std::string& value, bool on, CheckOptions& options) {
  const CodeSwitches parsed = ParseCodeSwitches(value, on);
  options.switches.insert(options.switches.end(), parsed.switches.begin(), parsed.switches.end());
  return parsed.problem;
}

// Returns the empty problem text, as Set does, so that the setters in ApplyOption share one
// signature.
std::string Add(std::string value, std::vector<std::string>& list) {
  list.push_back(std::move(value));
  return "";
}

std::string Set(std::string value, std::string& field) {
  field = std::move(value);
  return "";
}

std::string PathFrom(const fs::path& folder, const std::string& value) {
  // An absolute path stays as written; in "res/.morvane-check" the value "../inc" becomes "inc".
  if (fs::path(value).is_absolute()) return value;
  return (folder / value).lexically_normal().string();
}

// Applies one option of the file; the problem, or nothing.
std::string ApplyOption(const std::string& name, const std::string& value, const fs::path& folder,
                        CheckOptions& options) {
  // The one option that takes no value, so it is handled ahead of the setters, which need one.
  if (name == "warnings-as-errors") {
    options.warningsAsErrors = true;
    return value.empty() ? "" : "--warnings-as-errors takes no value";
  }
  const std::map<std::string, std::function<std::string(const std::string&)>> setters{
      {"disable", [&](const std::string& v) { return AddSwitches(v, false, options); }},
      {"enable", [&](const std::string& v) { return AddSwitches(v, true, options); }},
      {"sources",
       [&](const std::string& v) { return Add(PathFrom(folder, v), options.sourceFolders); }},
      {"id-file", [&](const std::string& v) { return Add(PathFrom(folder, v), options.idFiles); }},
      {"header", [&](const std::string& v) { return Set(PathFrom(folder, v), options.header); }},
      {"baseline",
       [&](const std::string& v) { return Set(PathFrom(folder, v), options.baseline); }},
  };
  const auto setter = setters.find(name);
  if (setter == setters.end()) return "a config file takes no option --" + name;
  if (value.empty()) return "--" + name + " needs a value";
  return setter->second(value);
}

}  // namespace

std::string FindConfigFile(const std::string& scriptPath) {
  const fs::path start = fs::path(scriptPath).parent_path();
  for (fs::path folder = start.empty() ? "." : start;; folder = FolderAbove(folder)) {
    const fs::path candidate = folder / kConfigFileName;
    std::error_code ec;
    // The file is looked for before the root test, so the root folder is searched too. An error
    // here counts as no file in this folder.
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
    if (IsRoot(folder)) return "";
  }
}

CheckConfig ReadCheckConfig(const std::string& path) {
  CheckConfig config;
  const std::optional<std::vector<std::string>> lines = ReadLinesQuietly(path);
  if (!lines) {
    config.problem = InputProblem{path, "the config file cannot be read"};
    return config;
  }
  const fs::path folder = fs::path(path).parent_path();
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string line = TrimWhiteSpace((*lines)[i]);
    if (line.empty() || line.starts_with('#')) continue;
    const auto [name, value] = OptionOf(line);
    const std::string problem = ApplyOption(name, value, folder, config.options);
    // Options from the lines above the bad one stay in config.options, so a caller has to look at
    // problem before using them.
    if (!problem.empty()) {
      config.problem = InputProblem{path, "line " + std::to_string(i + 1) + ": " + problem};
      return config;
    }
  }
  return config;
}

// The last switch of a code holds, so the config's switches go in front: a code the config
// disables and the command line enables ends up on. The toolbar IDs come from the command line
// alone.
CheckOptions CombinedOptions(const CheckOptions& config, const CheckOptions& commandLine) {
  CheckOptions options = commandLine;
  const auto before = [](std::vector<std::string>& list, const std::vector<std::string>& first) {
    list.insert(list.begin(), first.begin(), first.end());
  };
  before(options.idFiles, config.idFiles);
  before(options.sourceFolders, config.sourceFolders);
  options.switches.insert(options.switches.begin(), config.switches.begin(), config.switches.end());
  // Either side can turn this on; neither can turn it off for the other.
  options.warningsAsErrors = config.warningsAsErrors || commandLine.warningsAsErrors;
  if (options.header.empty()) options.header = config.header;
  if (options.baseline.empty()) options.baseline = config.baseline;
  return options;
}

}  // namespace morvane::lint
