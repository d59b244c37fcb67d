#include "library/library_rows.h"

#include <algorithm>

namespace morvane {

void LibraryRows::Clear() {
  m_items.clear();
}

void LibraryRows::SortByHeaderClick() {
  const bool ascending = m_ascendingNext;
  std::stable_sort(m_items.begin(), m_items.end(),
                   [ascending](const LibraryItem& a, const LibraryItem& b) {
                     return ascending ? a.name < b.name : b.name < a.name;
                   });
  m_ascendingNext = !ascending;
}

}  // namespace morvane
