#pragma once

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "rcread/id_value.h"

namespace morvane {

// Symbol names read from #define lines, in file order, duplicates kept, and the numbers those
// lines give them, so that a new symbol can get a number nobody uses yet. Numbers are compared as
// the 16-bit IDs they stand for.
class IdTable {
 public:
  void Add(const std::string& name) {
    m_names.push_back(name);
    m_nameSet.insert(name);
  }
  void AddValue(long long value) { m_values.insert(IdValue(value)); }
  // Whole names, compared exactly and case-sensitively.
  bool Contains(const std::string& name) const { return m_nameSet.count(name) != 0; }
  bool UsesValue(long long value) const { return m_values.count(IdValue(value)) != 0; }
  const std::vector<std::string>& Names() const { return m_names; }

 private:
  std::vector<std::string> m_names;           // in the order added
  std::unordered_set<std::string> m_nameSet;  // the same, to look names up in large headers
  std::set<long long> m_values;
};

}  // namespace morvane
