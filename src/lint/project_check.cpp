/*
 * Runs the whole check of one script and gathers what it finds in a ScriptCheck. The script is
 * read and lexed first, then the toolbars to check are chosen, and only when there are some are
 * headers and strips read into the ProjectView that the finding functions share. Each of those
 * functions appends to the same list, which goes through the options' controls and is sorted at
 * the end. The view must be complete before the first finding function runs.
 */
#include "lint/project_check.h"

#include <algorithm>
#include <map>

#include "base/file_transaction.h"
#include "base/paths.h"
#include "lint/block_findings.h"
#include "lint/check_codes.h"
#include "lint/finding_controls.h"
#include "lint/header_findings.h"
#include "lint/project_headers.h"
#include "lint/project_view.h"
#include "lint/quiet_reading.h"
#include "lint/sibling_findings.h"
#include "lint/strip_findings.h"
#include "lint/symbol_findings.h"
#include "lint/unused_findings.h"

namespace morvane::lint {

namespace {

// Without toolbars named in the options, the declared ones are checked. Otherwise each named ID
// goes to the result or to undeclared, once even if it is named twice, in the order of the
// options.
std::vector<std::string> ToolbarsToCheck(const LexedScript& script, const CheckOptions& options,
                                         std::vector<std::string>& undeclared) {
  const std::vector<std::string> declared = DeclaredToolbarIds(script);
  if (options.toolbarIds.empty()) return declared;
  std::vector<std::string> ids;
  for (const std::string& id : options.toolbarIds) {
    const bool isDeclared = std::find(declared.begin(), declared.end(), id) != declared.end();
    std::vector<std::string>& list = isDeclared ? ids : undeclared;
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  }
  return ids;
}

// Every strip is read once, however many blocks draw from it.
void ReadStrips(ProjectView& project) {
  // Keyed by the path's text, and kept for this one call. Blocks with an empty path keep an unset
  // strip, which AddStripFindings reports as a BITMAP line that names no file.
  std::map<std::string, StripRead> strips;
  for (ToolbarView& toolbar : project.toolbars) {
    for (BlockView& view : toolbar.blocks) {
      if (view.stripPath.empty()) continue;
      auto it = strips.find(view.stripPath);
      if (it == strips.end()) it = strips.emplace(view.stripPath, ReadStrip(view.stripPath)).first;
      view.strip = it->second;
    }
  }
}

// A Generate stopped half way may have put in some of its files only; recovery finishes or undoes
// it, which the check never does, as it writes nothing.
void CheckJournal(const std::string& scriptPath, std::vector<Finding>& findings) {
  const std::string journal = JournalPathFor(scriptPath);
  if (!IsExistingFile(journal)) return;
  findings.push_back(FindingOf({journal, 1, 1}, "generate-interrupted", "",
                               "a Generate of the script was interrupted and its journal is still "
                               "there: the script, header and strips may be half put in",
                               "run morvane-cli recover on the script, or open it in Morvane, to "
                               "finish or undo that Generate"));
}

void SortFindings(std::vector<Finding>& findings) {
  // The sort is stable, so findings on the same line stay in the order in which the finding
  // functions added them.
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return std::tie(a.place.file, a.place.line) < std::tie(b.place.file, b.place.line);
  });
}

// The toolbars' findings, with the headers they need.
void CheckToolbars(ProjectView& project, const std::vector<std::string>& ids,
                   const CheckOptions& options, SourceIndex& sources, ScriptCheck& check) {
  ProjectHeaders headers = ReadProjectHeaders(project.scriptPath, *project.lexed, options);
  project.header = std::move(headers.header);
  project.symbolFiles = std::move(headers.symbolFiles);
  // A header that was not found is a finding of the project; a file named in the options that
  // cannot be read is a problem of the run.
  if (headers.missing) check.findings.push_back(std::move(*headers.missing));
  // This replaces the list rather than adding to it. It is still empty here, because a script that
  // cannot be read returns before this point.
  check.problems = std::move(headers.problems);
  for (const std::string& id : ids) {
    project.toolbars.push_back(
        ReadToolbarView(*project.lexed, id, FolderOfFile(project.scriptPath)));
  }
  // Needs the toolbars' blocks, and must come before the strip and sibling findings, which look at
  // each block's strip.
  ReadStrips(project);
  AddBlockFindings(project, check.findings);
  AddStripFindings(project, check.findings);
  AddSiblingFindings(project, check.findings);
  AddSymbolFindings(project, check.findings);
  AddHeaderFindings(project, check.findings);
  // This step alone needs the source folders, so they are not walked when its code is off.
  if (IsCodeOn(options, kUnusedSymbolCode)) {
    AddUnusedFindings(project, options, sources, check.findings, check.problems);
  }
}

}  // namespace

ScriptCheck CheckProject(const std::string& scriptPath, const CheckOptions& options,
                         SourceIndex& sources) {
  ScriptCheck check;
  ProjectView project;
  project.scriptPath = scriptPath;
  std::optional<std::vector<std::string>> script = ReadLinesQuietly(scriptPath);
  if (!script) {
    check.problems.push_back({scriptPath, "the script is missing or cannot be read"});
    // scriptRead stays false here, which tells the caller that an empty list of findings does not
    // mean a script without faults.
    return check;
  }
  project.script = std::move(*script);
  check.scriptRead = true;
  const LexedScript lexed(project.script, Reader::ResourceCompiler);
  // The view only points at the lexed script, a local of this function, so the view must not
  // outlive this call.
  project.lexed = &lexed;
  CheckJournal(scriptPath, check.findings);
  const std::vector<std::string> ids = ToolbarsToCheck(lexed, options, check.undeclaredToolbars);
  // A script with no toolbar to check gets here with at most the journal's finding, and a missing
  // header is not reported for it.
  if (!ids.empty()) CheckToolbars(project, ids, options, sources, check);
  ApplyControls(options, project, check.findings);
  SortFindings(check.findings);
  return check;
}

ScriptCheck CheckProject(const std::string& scriptPath, const CheckOptions& options) {
  // This index lasts for one call. A caller with several scripts passes its own, so that a source
  // folder they share is read once.
  SourceIndex sources;
  return CheckProject(scriptPath, options, sources);
}

}  // namespace morvane::lint
