/*
 * Keeps all rows and the filtered copy in step: a sort, filter or replacement works on m_all or
 * m_filter, and ShowMatching then rebuilds m_shown and stamps a new revision.
 */
#include "library/library_rows.h"

#include <algorithm>
#include <atomic>

#include "library/library_folder.h"

namespace morvane {

namespace {

// One count for all rows of the program, so that no two states share a number.
std::uint64_t NextStamp() {
  static std::atomic<std::uint64_t> last{0};
  // The first stamp is 1, so 0 is left to rows that were never changed.
  return ++last;
}

}  // namespace

void LibraryRows::Append(LibraryItem item) {
  // The filter test and the copy must come before the next line moves the item away.
  if (MatchesNameFilter(item.name, m_filter)) m_shown.push_back(item);
  m_all.push_back(std::move(item));
  m_generation = m_revision = NextStamp();
}

void LibraryRows::Assign(std::vector<LibraryItem> items) {
  m_all = std::move(items);
  Replaced();
}

void LibraryRows::Clear() {
  m_all.clear();
  Replaced();
}

void LibraryRows::SortByHeaderClick() {
  const bool ascending = m_ascendingNext;
  // The full set is sorted, so rows hidden now appear in order once the filter changes.
  std::stable_sort(m_all.begin(), m_all.end(),
                   [ascending](const LibraryItem& a, const LibraryItem& b) {
                     return ascending ? a.name < b.name : b.name < a.name;
                   });
  m_ascendingNext = !ascending;
  ShowMatching();
}

void LibraryRows::SetFilter(const std::string& filter) {
  // An unchanged filter keeps the revision, which spares views a redraw.
  if (filter == m_filter) return;
  m_filter = filter;
  ShowMatching();
}

void LibraryRows::Replaced() {
  m_generation = NextStamp();
  ShowMatching();
}

void LibraryRows::ShowMatching() {
  m_shown.clear();
  std::copy_if(m_all.begin(), m_all.end(), std::back_inserter(m_shown),
               [this](const LibraryItem& item) { return MatchesNameFilter(item.name, m_filter); });
  m_revision = NextStamp();
}

}  // namespace morvane
