/*
 * Decides which header is the project's own and which are further symbol files, and reads them
 * all. The script's included headers are read first; then either the header named in the options
 * or the best of the included ones becomes the project's header, and is taken out of the included
 * list. What remains there follows the option's symbol files. A failure on a file the options name
 * becomes a problem, while a script that leads to no header at all yields the header-missing
 * finding.
 */
#include "lint/project_headers.h"

#include <algorithm>
#include <filesystem>

#include "base/paths.h"
#include "base/strings.h"
#include "lint/check_codes.h"
#include "lint/quiet_reading.h"
#include "rcread/resource_declarations.h"

namespace morvane::lint {

namespace {

constexpr std::string_view kCounterPrefix = "_APS_NEXT_";

std::optional<HeaderFile> ReadHeader(const std::string& path) {
  std::optional<std::vector<std::string>> lines = ReadLinesQuietly(path);
  if (!lines) return std::nullopt;
  // Must run before the lines are moved into the result below.
  std::vector<Definition> definitions = ReadDefinitions(*lines);
  return HeaderFile{path, std::move(*lines), std::move(definitions)};
}

// A path a script names, as a native path from the script's folder; relative when the script's
// path is.
std::string PathFromScript(const std::string& scriptPath, const std::string& written) {
  const std::string folder = SplitPath(scriptPath).folder;
  // A script named without a folder, as "app.rc", is resolved from "./", and that prefix is cut
  // off again, so the header is called "resource.h" in findings just as the script is called
  // "app.rc".
  if (!folder.empty()) return NativeScriptPath(folder, written);
  const std::string here = std::string(".") + PathSeparator();
  const std::string path = NativeScriptPath(here, written);
  return path.starts_with(here) ? path.substr(here.size()) : path;
}

bool HasCounters(const HeaderFile& header) {
  return std::any_of(header.definitions.begin(), header.definitions.end(),
                     [](const Definition& d) { return d.name.starts_with(kCounterPrefix); });
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // With an error code the call does not throw; when the files cannot be compared it returns
  // false, and the two count as different.
  return std::filesystem::equivalent(a, b, ec);
}

// The live #include "…" lines that name headers.
std::vector<IncludedFile> IncludedHeaders(const LexedScript& script) {
  std::vector<IncludedFile> headers = IncludedFiles(script);
  std::erase_if(headers,
                [](const IncludedFile& file) { return !LowerCase(file.name).ends_with(".h"); });
  return headers;
}

// The included headers that read, each once.
std::vector<HeaderFile> ReadIncluded(const std::string& scriptPath,
                                     const std::vector<IncludedFile>& includes) {
  std::vector<HeaderFile> headers;
  for (const IncludedFile& include : includes) {
    std::optional<HeaderFile> header = ReadHeader(PathFromScript(scriptPath, include.name));
    const auto same = [&](const HeaderFile& read) { return SameFile(read.path, header->path); };
    // The test of header must stay first, since the lambda reads through it. Headers that do not
    // read are dropped without a word here; they matter only if no header is left. Comparing files
    // rather than names catches one header included under two spellings.
    if (header && std::none_of(headers.begin(), headers.end(), same)) {
      headers.push_back(std::move(*header));
    }
  }
  return headers;
}

Finding MissingHeader(const std::string& scriptPath, const std::vector<IncludedFile>& includes) {
  const std::string fix = "restore the project's header, or name it with --header";
  if (includes.empty()) {
    return FindingOf({scriptPath, 1, 1}, "header-missing", "",
                     "the script has toolbars and includes no header to define their symbols",
                     "#include the project's resource.h in the script, or name it with --header");
  }
  const IncludedFile& first = includes.front();
  return FindingOf(
      {scriptPath, static_cast<int>(first.line + 1), 1}, "header-missing", first.name,
      "the header \"" + first.name + "\" the script includes is missing or cannot be read",
      "restore " + first.name + " beside the script, or name the header with --header");
}

// The project's header taken from the included ones: the first with counters, else the first.
std::optional<HeaderFile> TakeProjectHeader(std::vector<HeaderFile>& included) {
  // The counters mark the header that the resource editor maintains, so it wins even when another
  // is included before it: with "version.h" first and "resource.h" holding the counters,
  // "resource.h" is taken.
  auto it = std::find_if(included.begin(), included.end(), HasCounters);
  if (it == included.end()) it = included.begin();
  if (it == included.end()) return std::nullopt;
  HeaderFile header = std::move(*it);
  // Removes the element that was just moved from, so that the caller does not pass an empty header
  // on as a symbol file.
  included.erase(it);
  return header;
}

void ReadHeaderOption(const std::string& path, std::vector<HeaderFile>& included,
                      ProjectHeaders& headers) {
  headers.header = ReadHeader(path);
  // A named header that cannot be read is not replaced by an included one: the project's header
  // stays unset, and the included headers all remain symbol files.
  if (!headers.header) {
    headers.problems.push_back({path, "the header is missing or cannot be read"});
    return;
  }
  // The script often includes the very header the option names. Left in the list, it would be both
  // the project's header and a symbol file.
  std::erase_if(included, [&](const HeaderFile& file) { return SameFile(file.path, path); });
}

}  // namespace

ProjectHeaders ReadProjectHeaders(const std::string& scriptPath, const LexedScript& script,
                                  const CheckOptions& options) {
  ProjectHeaders headers;
  const std::vector<IncludedFile> includes = IncludedHeaders(script);
  std::vector<HeaderFile> included = ReadIncluded(scriptPath, includes);
  if (!options.header.empty()) {
    ReadHeaderOption(options.header, included, headers);
  } else {
    headers.header = TakeProjectHeader(included);
    // Set only when the options name no header; a named one that fails is already among the
    // problems.
    if (!headers.header) headers.missing = MissingHeader(scriptPath, includes);
  }
  for (const std::string& path : options.idFiles) {
    if (std::optional<HeaderFile> file = ReadHeader(path)) {
      headers.symbolFiles.push_back(std::move(*file));
    } else {
      headers.problems.push_back({path, "the symbol file is missing or cannot be read"});
    }
  }
  // Runs last, when the project's header has been taken out, and puts the included headers after
  // those of the options.
  for (HeaderFile& file : included) headers.symbolFiles.push_back(std::move(file));
  return headers;
}

}  // namespace morvane::lint
