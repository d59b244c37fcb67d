#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

// One picture of the library list: its file name and its thumbnail in the library image list.
struct LibraryItem {
  std::string name;
  int thumbnail = -1;
  bool operator==(const LibraryItem&) const = default;
};

// The rows of the library list: every picture of the last fill, and those shown, in the order
// shown: the ones whose names match the filter. A click on the header sorts them by name; a
// second click reverses the order. Row numbers count the rows shown.
class LibraryRows {
 public:
  const std::vector<LibraryItem>& Items() const { return m_shown; }
  bool IsRow(int index) const { return index >= 0 && index < static_cast<int>(m_shown.size()); }
  // The rows, shown or not.
  int AllCount() const { return static_cast<int>(m_all.size()); }
  void Append(LibraryItem item);
  // Replaces every row.
  void Assign(std::vector<LibraryItem> items);
  void Clear();
  void SortByHeaderClick();
  void SetFilter(const std::string& filter);
  const std::string& Filter() const { return m_filter; }

  // Changes with every change of the rows, and is never the same for two different sets of rows
  // (views compare it to skip drawing what they show already).
  std::uint64_t Revision() const { return m_revision; }
  // Changes when rows are replaced or added, not when they are sorted or filtered: the rows'
  // thumbnails may then be new.
  std::uint64_t Generation() const { return m_generation; }

 private:
  void ShowMatching();
  void Replaced();

  std::vector<LibraryItem> m_all;
  std::vector<LibraryItem> m_shown;
  std::string m_filter;
  bool m_ascendingNext = true;
  std::uint64_t m_revision = 0;
  std::uint64_t m_generation = 0;
};

}  // namespace morvane
