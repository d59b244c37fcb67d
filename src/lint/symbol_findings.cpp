#include "lint/symbol_findings.h"

#include <algorithm>
#include <map>
#include <set>

#include "lint/header_findings.h"
#include "lint/menu_symbols.h"
#include "rcread/id_value.h"

namespace morvane::lint {

namespace {

// One BUTTON line of a checked toolbar.
struct ButtonUse {
  std::string symbol;
  std::string toolbarId;
  int line;
};

std::vector<ButtonUse> ButtonUses(const ProjectView& project) {
  std::vector<ButtonUse> uses;
  for (const ToolbarView& toolbar : project.toolbars) {
    for (const BlockView& view : toolbar.blocks) {
      const std::vector<ButtonEntry>& entries = view.block.entries;
      for (std::size_t i = 0; i < entries.size() && i < view.entryLines.size(); ++i) {
        // A button given by its number has no symbol to check.
        if (entries[i].IsSeparator() || !IsIdentifier(entries[i].Command)) continue;
        uses.push_back({entries[i].Command, toolbar.id, view.entryLines[i]});
      }
    }
  }
  return uses;
}

struct Located {
  std::size_t fileIndex;  // in HeadersInOrder
  const HeaderFile* file;
  const Definition* definition;

  bool operator<(const Located& other) const {
    return std::pair(fileIndex, definition->line) <
           std::pair(other.fileIndex, other.definition->line);
  }
};

// The first definition of each name the headers define, and the standard symbols.
class DefinedSymbols {
 public:
  explicit DefinedSymbols(const ProjectView& project) {
    const std::vector<const HeaderFile*> headers = HeadersInOrder(project);
    for (std::size_t i = 0; i < headers.size(); ++i) {
      for (const Definition& definition : headers[i]->definitions) {
        m_first.try_emplace(definition.name, Located{i, headers[i], &definition});
      }
    }
    for (const std::string& name : project.standardSymbols.Names()) m_standard.insert(name);
  }

  bool Defines(const std::string& name) const {
    return m_first.contains(name) || m_standard.contains(name);
  }

  const Located* Find(const std::string& name) const {
    const auto it = m_first.find(name);
    return it == m_first.end() ? nullptr : &it->second;
  }

  // The value, also through definitions that name another symbol.
  std::optional<long long> Value(const std::string& name) const {
    std::string current = name;
    for (int hops = 0; hops < 16; ++hops) {
      const Located* at = Find(current);
      if (!at) return std::nullopt;
      const Definition& definition = *at->definition;
      if (definition.alias.empty()) return definition.number;
      current = definition.alias;
    }
    return std::nullopt;
  }

 private:
  std::map<std::string, Located> m_first;
  std::set<std::string> m_standard;
};

void AddUndefined(const ProjectView& project, const std::vector<ButtonUse>& uses,
                  const DefinedSymbols& symbols, std::vector<Finding>& findings) {
  for (const ButtonUse& use : uses) {
    if (symbols.Defines(use.symbol)) continue;
    findings.push_back(ErrorAt(
        project.scriptPath, use.line, "symbol-undefined",
        "the button symbol " + use.symbol + " of " + use.toolbarId + " is defined by no header",
        "define " + use.symbol + " in resource.h, or name the header that does"));
  }
}

void AddUnused(const ProjectView& project, const std::vector<ButtonUse>& uses,
               std::vector<Finding>& findings) {
  const std::set<std::string> used = MenuAndAcceleratorSymbols(project.script);
  for (const ButtonUse& use : uses) {
    if (used.contains(use.symbol)) continue;
    findings.push_back(
        WarningAt(project.scriptPath, use.line, "symbol-unused",
                  "the button symbol " + use.symbol + " of " + use.toolbarId +
                      " is used by no menu or accelerator of the script: the button may be dead",
                  "put " + use.symbol + " on a menu or an accelerator, or remove the button"));
  }
}

std::string NameList(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

void AddClashes(const std::vector<ButtonUse>& uses, const DefinedSymbols& symbols,
                std::vector<Finding>& findings) {
  std::map<long long, std::vector<std::string>> byValue;
  for (const ButtonUse& use : uses) {
    const std::optional<long long> value = symbols.Value(use.symbol);
    if (!value) continue;
    std::vector<std::string>& names = byValue[IdValue(*value)];
    if (std::find(names.begin(), names.end(), use.symbol) == names.end()) {
      names.push_back(use.symbol);
    }
  }
  for (const auto& [value, names] : byValue) {
    if (names.size() < 2) continue;
    const Located* last = nullptr;
    for (const std::string& name : names) {
      const Located* at = symbols.Find(name);
      if (!last || *last < *at) last = at;
    }
    findings.push_back(ErrorAt(last->file->path, FindingLine(*last->definition), "symbol-clash",
                               "the button symbols " + NameList(names) + " have the same value " +
                                   std::to_string(value) + ": their buttons do the same",
                               "give each of them a value of its own"));
  }
}

}  // namespace

void AddSymbolFindings(const ProjectView& project, std::vector<Finding>& findings) {
  const std::vector<ButtonUse> uses = ButtonUses(project);
  const DefinedSymbols symbols(project);
  AddUndefined(project, uses, symbols, findings);
  AddClashes(uses, symbols, findings);
  AddUnused(project, uses, findings);
}

}  // namespace morvane::lint
