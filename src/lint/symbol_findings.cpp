/*
 * Checks the symbols of the checked toolbars' buttons in two passes over one list of uses and one
 * symbol table. The first pass reports uses whose symbol has no definition. The second groups the
 * header-defined symbols by value, reports a group of several names as a clash, then compares each
 * name with the framework's values. Findings are appended, so what the vector already holds stays.
 */
#include "lint/symbol_findings.h"

#include <algorithm>
#include <map>

#include "lint/button_uses.h"
#include "lint/check_codes.h"
#include "lint/defined_symbols.h"
#include "rcread/framework_symbols.h"
#include "rcread/id_value.h"

namespace morvane::lint {

namespace {

void AddUndefined(const std::vector<ButtonUse>& uses, const DefinedSymbols& symbols,
                  std::vector<Finding>& findings) {
  // Repeated symbols are kept: an undefined one in three uses gives three findings, each at its
  // own place.
  for (const ButtonUse& use : uses) {
    if (symbols.Defines(use.symbol)) continue;
    findings.push_back(FindingOf(
        use.place, "symbol-undefined", use.symbol,
        "the button symbol " + use.symbol + " of " + use.toolbarId + " is defined by no header",
        "define " + use.symbol + " in resource.h, or name the header that does"));
  }
}

// Joins names as in a sentence: "A", "A and B", "A, B and C". Only the gap before the last name
// gets the "and".
std::string NameList(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// The button symbols the headers define, by the 16-bit ID they give.
std::map<long long, std::vector<std::string>> SymbolsByValue(const std::vector<ButtonUse>& uses,
                                                             const DefinedSymbols& symbols) {
  std::map<long long, std::vector<std::string>> byValue;
  for (const ButtonUse& use : uses) {
    const std::optional<long long> value = symbols.Value(use.symbol);
    // Both are required: AddClash and AddFrameworkClash dereference what Find returns without a
    // test, so a name without a located definition must not get into the map.
    if (!value || !symbols.Find(use.symbol)) continue;
    std::vector<std::string>& names = byValue[*value];
    // Several buttons may share one symbol; entered twice, it would count as a clash with itself.
    if (std::find(names.begin(), names.end(), use.symbol) == names.end()) {
      names.push_back(use.symbol);
    }
  }
  return byValue;
}

// Found at the definition that comes last.
void AddClash(const std::vector<std::string>& names, long long value, const DefinedSymbols& symbols,
              std::vector<Finding>& findings) {
  // Null only until the first name is looked at; names must not be empty, since last is
  // dereferenced after the loop.
  const Located* last = nullptr;
  for (const std::string& name : names) {
    const Located* at = symbols.Find(name);
    if (!last || *last < *at) last = at;
  }
  findings.push_back(FindingOf(last->NamePlace(), "symbol-clash", last->definition->name,
                               "the button symbols " + NameList(names) + " have the same value " +
                                   std::to_string(value) + ": their buttons do the same",
                               "give each of them a value of its own"));
}

// A project's symbol with the value of a framework command is that command to the framework.
void AddFrameworkClash(const std::string& name, long long value, const DefinedSymbols& symbols,
                       std::vector<Finding>& findings) {
  for (const DefinedValue& framework : FrameworkSymbolValues()) {
    // IdValue brings the framework's value into the same 16-bit form as value. A symbol that bears
    // the framework's own name is no clash with that entry.
    if (IdValue(framework.value) != value || framework.name == name) continue;
    findings.push_back(FindingOf(symbols.Find(name)->NamePlace(), "symbol-clash", name,
                                 "the button symbol " + name + " has the value " +
                                     std::to_string(value) + " of the framework's " +
                                     framework.name + ": the framework takes its button for that",
                                 "give " + name + " a value of its own from 0x8000 to 0xDFFF"));
    // One finding a symbol is enough, even when several framework names share the value.
    return;
  }
}

void AddClashes(const std::vector<ButtonUse>& uses, const DefinedSymbols& symbols,
                std::vector<Finding>& findings) {
  for (const auto& [value, names] : SymbolsByValue(uses, symbols)) {
    // The two checks are independent: two project symbols that both have a framework command's
    // value give three findings, one for the pair and one for each name.
    if (names.size() > 1) AddClash(names, value, symbols, findings);
    for (const std::string& name : names) AddFrameworkClash(name, value, symbols, findings);
  }
}

}  // namespace

void AddSymbolFindings(const ProjectView& project, std::vector<Finding>& findings) {
  const std::vector<ButtonUse> uses = ButtonUses(project);
  const DefinedSymbols symbols(project);
  AddUndefined(uses, symbols, findings);
  AddClashes(uses, symbols, findings);
}

}  // namespace morvane::lint
