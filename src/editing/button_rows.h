#pragma once

#include <string>
#include <vector>

namespace morvane {

// One row of the buttons list: the texts of its Type, Id and Image cells and the picture the
// Image cell shows (an index into the editor's image list, -1 for none).
struct ButtonRow {
  std::string type;
  std::string id;
  std::string image;
  int picture = -1;
  bool operator==(const ButtonRow&) const = default;
};

// The rows of the buttons list with its one selected row. They are kept apart from the button
// entries because several edits change only the rows until the next refresh.
class ButtonRows {
 public:
  int Count() const { return static_cast<int>(m_rows.size()); }
  bool IsRow(int index) const { return index >= 0 && index < Count(); }
  const ButtonRow& At(int index) const { return m_rows.at(index); }
  ButtonRow& At(int index) { return m_rows.at(index); }
  const std::vector<ButtonRow>& All() const { return m_rows; }

  // Inserts before index; -1 or past the end appends. Returns where the row went.
  int Insert(int index, ButtonRow row);
  int Append(ButtonRow row) { return Insert(-1, std::move(row)); }
  void Remove(int index);
  void Clear();

  // The selected row, -1 when none.
  int Selected() const { return m_selected; }
  void Select(int index) { m_selected = IsRow(index) ? index : -1; }

 private:
  std::vector<ButtonRow> m_rows;
  int m_selected = -1;
};

}  // namespace morvane
