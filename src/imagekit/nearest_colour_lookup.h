#pragma once

#include <cstdint>
#include <vector>

#include "imagekit/rgb.h"

namespace morvane::imagekit {

// NearestColourIndex of one table for many colours, without searching the whole table for each.
// The colour cube is cut into cells of 8 x 8 x 8 colours; the first colour looked up in a cell
// finds the entries that can be nearest to some colour of the cell, and every colour of the cell
// then searches those alone, in table order, so that ties and exact matches end as they do there.
class NearestColourLookup {
 public:
  explicit NearestColourLookup(const std::vector<Rgb>& table);

  // NearestColourIndex(table, colour).
  int Nearest(Rgb colour);

 private:
  struct Entry {
    Rgb colour;
    int index;
  };
  struct Cell {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    bool found = false;
  };

  void FindCandidates(Cell& cell, Rgb colour);

  std::vector<Rgb> m_table;
  std::vector<Cell> m_cells;
  std::vector<Entry> m_candidates;  // each found cell's entries, one run per cell
};

}  // namespace morvane::imagekit
