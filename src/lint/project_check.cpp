#include "lint/project_check.h"

#include <algorithm>
#include <map>

#include "base/file_transaction.h"
#include "base/paths.h"
#include "lint/block_findings.h"
#include "lint/header_findings.h"
#include "lint/project_view.h"
#include "lint/quiet_reading.h"
#include "lint/sibling_findings.h"
#include "lint/strip_findings.h"
#include "lint/symbol_findings.h"

namespace morvane::lint {

namespace {

constexpr char kHeaderName[] = "resource.h";

std::optional<HeaderFile> ReadHeader(const std::string& path) {
  const std::optional<std::vector<std::string>> lines = ReadLinesQuietly(path);
  if (!lines) return std::nullopt;
  return HeaderFile{path, ReadDefinitions(*lines)};
}

// resource.h beside the script, found without regard to case, named like the script.
std::string HeaderPath(const std::string& scriptPath) {
  return ResolveIgnoringCase(SplitPath(scriptPath).folder + kHeaderName);
}

void ReadHeaders(ProjectView& project, const CheckOptions& options,
                 std::vector<Finding>& findings) {
  const std::string headerPath = HeaderPath(project.scriptPath);
  project.header = ReadHeader(headerPath);
  if (!project.header) {
    findings.push_back(ErrorAt(headerPath, 0, "header-missing",
                               "the resource.h beside the script is missing or cannot be read",
                               "restore resource.h beside the script"));
  }
  for (const std::string& path : options.idFiles) {
    if (std::optional<HeaderFile> file = ReadHeader(path)) {
      project.idFiles.push_back(std::move(*file));
    } else {
      findings.push_back(ErrorAt(path, 0, "id-file-unreadable",
                                 "the symbol file " + path + " is missing or cannot be read",
                                 "correct the symbol file's path"));
    }
  }
}

std::vector<std::string> ToolbarsToCheck(const ProjectView& project, const CheckOptions& options,
                                         std::vector<Finding>& findings) {
  const std::vector<std::string> declared = DeclaredToolbarIds(project.script);
  if (options.toolbarIds.empty()) return declared;
  std::vector<std::string> ids;
  for (const std::string& id : options.toolbarIds) {
    if (std::find(declared.begin(), declared.end(), id) != declared.end()) {
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
      continue;
    }
    findings.push_back(ErrorAt(project.scriptPath, 0, "toolbar-not-found",
                               "the script declares no TOOLBAR " + id,
                               "check the toolbar's ID; the case counts"));
  }
  return ids;
}

// Every strip is read once, however many blocks draw from it.
void ReadStrips(ProjectView& project) {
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
  findings.push_back(ErrorAt(journal, 0, "generate-interrupted",
                             "a Generate of the script was interrupted and its journal is still "
                             "there: the script, header and strips may be half put in",
                             "run morvane-cli recover on the script, or open it in Morvane, to "
                             "finish or undo that Generate"));
}

void SortFindings(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return std::tie(a.file, a.line) < std::tie(b.file, b.line);
  });
}

}  // namespace

std::vector<Finding> CheckProject(const std::string& scriptPath, const CheckOptions& options) {
  std::vector<Finding> findings;
  CheckJournal(scriptPath, findings);
  ProjectView project;
  project.scriptPath = scriptPath;
  project.standardSymbols = options.standardSymbols;
  std::optional<std::vector<std::string>> script = ReadLinesQuietly(scriptPath);
  if (!script) {
    findings.push_back(ErrorAt(scriptPath, 0, "script-unreadable",
                               "the script is missing or cannot be read",
                               "check the script's path"));
    SortFindings(findings);
    return findings;
  }
  project.script = std::move(*script);
  ReadHeaders(project, options, findings);
  for (const std::string& id : ToolbarsToCheck(project, options, findings)) {
    project.toolbars.push_back(ReadToolbarView(project.script, id, FolderOfFile(scriptPath)));
  }
  ReadStrips(project);
  AddBlockFindings(project, findings);
  AddStripFindings(project, findings);
  AddSiblingFindings(project, findings);
  AddSymbolFindings(project, findings);
  AddHeaderFindings(project, findings);
  SortFindings(findings);
  return findings;
}

}  // namespace morvane::lint
