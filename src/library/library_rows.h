#pragma once

#include <string>
#include <vector>

namespace morvane {

// One picture of the library list: its file name and its thumbnail in the library image list.
struct LibraryItem {
  std::string name;
  int thumbnail = -1;
  bool operator==(const LibraryItem&) const = default;
};

// The rows of the library list in the order shown. A click on the header sorts them by name; a
// second click reverses the order.
class LibraryRows {
 public:
  const std::vector<LibraryItem>& Items() const { return m_items; }
  bool IsRow(int index) const { return index >= 0 && index < static_cast<int>(m_items.size()); }
  void Append(LibraryItem item) { m_items.push_back(std::move(item)); }
  void Clear();
  void SortByHeaderClick();

 private:
  std::vector<LibraryItem> m_items;
  bool m_ascendingNext = true;
};

}  // namespace morvane
