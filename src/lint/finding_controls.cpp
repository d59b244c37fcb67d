/*
 * Decides which findings are reported and how severe they are, from the code switches and the
 * suppression comments in the files. The script must have been lexed before the controls are
 * applied.
 */
#include "lint/finding_controls.h"

#include <map>

#include "lint/check_codes.h"
#include "lint/header_findings.h"
#include "lint/inline_suppressions.h"

namespace morvane::lint {

namespace {

// The suppression comments of the files the findings can stand in, by their paths.
std::map<std::string, InlineSuppressions> FileSuppressions(const ProjectView& project) {
  std::map<std::string, InlineSuppressions> files;
  // A path already present keeps its first entry, so the script's reading stands if a header has
  // the same path.
  files.try_emplace(project.scriptPath, project.script, *project.lexed);
  for (const HeaderFile* header : HeadersInOrder(project)) {
    files.try_emplace(header->path, header->lines, Reader::AnyCompiler);
  }
  return files;
}

}  // namespace

bool IsCodeOn(const CheckOptions& options, std::string_view code) {
  const CheckCode* entry = FindCheckCode(code);
  // An unknown code starts as off. With source folders given symbol-unused starts as on, yet a
  // later switch can still turn it off.
  bool on = entry &&
            (entry->onByDefault || (code == kUnusedSymbolCode && !options.sourceFolders.empty()));
  for (const CodeSwitch& change : options.switches) {
    if (change.code == code) on = change.on;
  }
  return on;
}

void ApplyControls(const CheckOptions& options, const ProjectView& project,
                   std::vector<Finding>& findings) {
  const std::map<std::string, InlineSuppressions> suppressions = FileSuppressions(project);
  std::erase_if(findings, [&](const Finding& finding) {
    if (!IsCodeOn(options, finding.code)) return true;
    const auto file = suppressions.find(finding.place.file);
    // A finding in a file that has no entry here is kept.
    return file != suppressions.end() && file->second.Suppresses(finding.place.line, finding.code);
  });
  if (!options.warningsAsErrors) return;
  for (Finding& finding : findings) finding.severity = Severity::Error;
}

}  // namespace morvane::lint
