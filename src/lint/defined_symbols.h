#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// A definition in one of the headers a check read.
struct Located {
  std::size_t fileIndex;  // in HeadersInOrder
  const HeaderFile* file;
  const Definition* definition;

  bool operator<(const Located& other) const {
    return std::pair(fileIndex, definition->line) <
           std::pair(other.fileIndex, other.definition->line);
  }
  // At the definition's name.
  Place NamePlace() const;
};

// The first definition of each name the headers define, and the framework's symbols.
class DefinedSymbols {
 public:
  explicit DefinedSymbols(const ProjectView& project);

  bool Defines(const std::string& name) const;
  const Located* Find(const std::string& name) const;
  // The value as the 16-bit ID it gives, also through definitions that name another symbol and
  // for the framework's symbols; a number stands for itself.
  std::optional<long long> Value(const std::string& name) const;

 private:
  std::map<std::string, Located> m_first;
  std::map<std::string, long long> m_framework;
};

}  // namespace morvane::lint
