#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace morvane {

// Symbol names read from #define lines, in file order, duplicates kept; no values.
class IdTable {
 public:
  void Add(const std::string& name) { m_names.push_back(name); }
  // Whole names, compared exactly and case-sensitively.
  bool Contains(const std::string& name) const {
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
  }
  const std::vector<std::string>& Names() const { return m_names; }

 private:
  std::vector<std::string> m_names;
};

}  // namespace morvane
