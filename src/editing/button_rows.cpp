/*
 * Keeps the selection on the same row while rows are inserted and removed around it.
 */
#include "editing/button_rows.h"

namespace morvane {

int ButtonRows::Insert(int index, ButtonRow row) {
  if (!IsRow(index)) index = Count();
  m_rows.insert(m_rows.begin() + index, std::move(row));
  // With row 2 selected, inserting at 2 makes it 3; appending leaves it.
  if (m_selected >= index) ++m_selected;
  return index;
}

void ButtonRows::Remove(int index) {
  if (!IsRow(index)) return;
  m_rows.erase(m_rows.begin() + index);
  if (m_selected == index) {
    m_selected = -1;
  } else if (m_selected > index) {
    --m_selected;
  }
}

void ButtonRows::Clear() {
  m_rows.clear();
  m_selected = -1;
}

}  // namespace morvane
