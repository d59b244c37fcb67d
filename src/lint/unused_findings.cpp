/*
 * Reports button symbols that the given source folders neither name nor cover with a command
 * range. The folders' name tables come from the source index first, and one failed folder ends the
 * run with problems only. Otherwise each use is tested against the tables, with the headers the
 * check read left out. The tables are held by pointer, so the index must keep them alive during
 * the call.
 */
#include "lint/unused_findings.h"

#include <set>

#include "lint/button_uses.h"
#include "lint/check_codes.h"
#include "lint/defined_symbols.h"
#include "lint/header_findings.h"
#include "rcread/framework_symbols.h"

namespace morvane::lint {

namespace {

// The source files that count: all but the headers the check read, which name every symbol.
class Sources {
 public:
  Sources(const ProjectView& project, std::vector<const SourceNames*> folders)
      : m_folders(std::move(folders)) {
    for (const HeaderFile* header : HeadersInOrder(project)) {
      m_skipped.insert(CanonicalPath(header->path));
    }
  }

  // One counted file is enough; a symbol named only in skipped headers gives false.
  bool Name(const std::string& symbol) const {
    for (const SourceNames* names : m_folders) {
      const auto it = names->filesNaming.find(symbol);
      if (it == names->filesNaming.end()) continue;
      for (const std::uint32_t file : it->second) {
        if (Counts(*names, file)) return true;
      }
    }
    return false;
  }

  bool Span(long long value, const DefinedSymbols& symbols) const {
    for (const SourceNames* names : m_folders) {
      for (const auto& [file, range] : names->ranges) {
        const std::optional<long long> first = symbols.Value(range.first);
        const std::optional<long long> last = symbols.Value(range.last);
        // Both ends belong to the range: from 100 to 110, the values 100, 105 and 110 are spanned.
        // An end without a value makes the range span nothing.
        if (Counts(*names, file) && first && last && *first <= value && value <= *last) {
          return true;
        }
      }
    }
    return false;
  }

 private:
  bool Counts(const SourceNames& names, std::uint32_t file) const {
    // Compares whole strings, so a header is skipped only if files holds its path in the form
    // CanonicalPath gives.
    return !m_skipped.contains(names.files[file]);
  }

  std::vector<const SourceNames*> m_folders;
  std::set<std::string> m_skipped;
};

std::set<std::string> FrameworkNames() {
  std::set<std::string> names;
  for (const DefinedValue& symbol : FrameworkSymbolValues()) names.insert(symbol.name);
  return names;
}

bool IsHandled(const ButtonUse& use, const Sources& sources, const DefinedSymbols& symbols) {
  // The name lookup comes first; ranges matter only for a symbol that no counted file names, and
  // then only if it has a value.
  if (sources.Name(use.symbol)) return true;
  const std::optional<long long> value = symbols.Value(use.symbol);
  return value && sources.Span(*value, symbols);
}

}  // namespace

void AddUnusedFindings(const ProjectView& project, const CheckOptions& options, SourceIndex& index,
                       std::vector<Finding>& findings, std::vector<InputProblem>& problems) {
  std::vector<const SourceNames*> folders;
  for (const std::string& folder : options.sourceFolders) {
    if (const SourceNames* names = index.Names(folder)) {
      folders.push_back(names);
    } else {
      // The loop goes on, so that one run reports every folder that fails.
      problems.push_back({folder, "the sources folder is missing or cannot be read"});
    }
  }
  // With a folder absent, symbols handled there would be reported as unused. An empty folder list
  // passes this test, and then each symbol outside the framework's is found.
  if (folders.size() < options.sourceFolders.size()) return;
  const Sources sources(project, std::move(folders));
  const DefinedSymbols symbols(project);
  const std::set<std::string> framework = FrameworkNames();
  std::set<std::string> found;
  for (const ButtonUse& use : ButtonUses(project)) {
    // The symbol is inserted before the handler test, so a repeated one is searched for just once,
    // handled or not.
    if (framework.contains(use.symbol) || !found.insert(use.symbol).second ||
        IsHandled(use, sources, symbols)) {
      continue;
    }
    findings.push_back(FindingOf(use.place, std::string(kUnusedSymbolCode), use.symbol,
                                 "no source file names the button symbol " + use.symbol + " of " +
                                     use.toolbarId + ": without a handler its button stays greyed",
                                 "handle " + use.symbol +
                                     " in the program's code, or give --sources the folder that "
                                     "does"));
  }
}

}  // namespace morvane::lint
