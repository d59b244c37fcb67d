/*
 * Indexes the symbols a project's headers define, beside the framework's own, and resolves a name
 * to its ID. The two maps stay apart because only header symbols have a place to point to.
 */
#include "lint/defined_symbols.h"

#include "lint/finding_places.h"
#include "lint/header_findings.h"
#include "rcread/framework_symbols.h"
#include "rcread/id_value.h"

namespace morvane::lint {

namespace {

// Bounds the walk in Value, so that definitions naming each other in a circle still end.
constexpr int kMostAliases = 16;

}  // namespace

Place Located::NamePlace() const {
  const std::string& line = file->lines[definition->line];
  return {file->path, FindingLine(*definition), WordColumn(line, line, definition->name)};
}

DefinedSymbols::DefinedSymbols(const ProjectView& project) {
  const std::vector<const HeaderFile*> headers = HeadersInOrder(project);
  for (std::size_t i = 0; i < headers.size(); ++i) {
    for (const Definition& definition : headers[i]->definitions) {
      // try_emplace keeps the first definition in header order. The entries point into the
      // project, which must outlive this object.
      m_first.try_emplace(definition.name, Located{i, headers[i], &definition});
    }
  }
  for (const DefinedValue& symbol : FrameworkSymbolValues()) {
    m_framework.try_emplace(symbol.name, symbol.value);
  }
}

bool DefinedSymbols::Defines(const std::string& name) const {
  return m_first.contains(name) || m_framework.contains(name);
}

const Located* DefinedSymbols::Find(const std::string& name) const {
  const auto it = m_first.find(name);
  return it == m_first.end() ? nullptr : &it->second;
}

// With A defined as B and B as 40, A gives 40. A header's definition goes before a framework
// symbol of the same name, even when it has no usable value.
std::optional<long long> DefinedSymbols::Value(const std::string& name) const {
  if (const std::optional<long long> number = IntegerValue(name)) return IdValue(*number);
  std::string current = name;
  for (int hops = 0; hops < kMostAliases; ++hops) {
    const Located* at = Find(current);
    if (!at) break;
    const Definition& definition = *at->definition;
    if (definition.alias.empty()) {
      if (!definition.number) return std::nullopt;
      return IdValue(*definition.number);
    }
    current = definition.alias;
  }
  const auto framework = m_framework.find(current);
  if (framework == m_framework.end()) return std::nullopt;
  return IdValue(framework->second);
}

}  // namespace morvane::lint
