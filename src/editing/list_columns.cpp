/*
 * Splits a list's pixel width into column widths.
 */
#include "editing/list_columns.h"

namespace morvane {

std::array<int, 3> ButtonColumnWidths(int listWidth) {
  // Integer division drops the remainder: a width of 510 gives unit 5, so columns of 125, 150 and
  // 225.
  const int unit = (listWidth - 4) / 100;
  return {25 * unit, 30 * unit, 45 * unit};
}

std::array<int, 2> StringColumnWidths(int listWidth) {
  const int unit = (listWidth - 4) / 100;
  return {45 * unit, 30 * unit};
}

int LibraryColumnWidth(int listWidth) {
  return listWidth - 4;
}

}  // namespace morvane
