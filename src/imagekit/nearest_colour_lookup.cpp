#include "imagekit/nearest_colour_lookup.h"

#include <algorithm>
#include <limits>

namespace morvane::imagekit {
namespace {

constexpr int kCellShift = 3;
constexpr int kCellSide = 1 << kCellShift;
constexpr std::size_t kCellsPerChannel = 256 >> kCellShift;

std::size_t CellIndex(Rgb colour) {
  return ((std::size_t{colour.r} >> kCellShift) * kCellsPerChannel +
          (std::size_t{colour.g} >> kCellShift)) *
             kCellsPerChannel +
         (std::size_t{colour.b} >> kCellShift);
}

// Per channel, the distance from a value to the nearest and the farthest value of the cell's span
// that starts at low.
int NearestInSpan(int value, int low) {
  const int high = low + kCellSide - 1;
  return value < low ? low - value : value > high ? value - high : 0;
}

int FarthestInSpan(int value, int low) {
  return std::max(value - low, low + kCellSide - 1 - value);
}

struct Span {
  int r, g, b;
};

Span CellStart(Rgb colour) {
  const int mask = ~(kCellSide - 1);
  return Span{colour.r & mask, colour.g & mask, colour.b & mask};
}

int NearestDistance(Rgb entry, Span low) {
  const int r = NearestInSpan(entry.r, low.r);
  const int g = NearestInSpan(entry.g, low.g);
  const int b = NearestInSpan(entry.b, low.b);
  return r * r + g * g + b * b;
}

int FarthestDistance(Rgb entry, Span low) {
  const int r = FarthestInSpan(entry.r, low.r);
  const int g = FarthestInSpan(entry.g, low.g);
  const int b = FarthestInSpan(entry.b, low.b);
  return r * r + g * g + b * b;
}

}  // namespace

NearestColourLookup::NearestColourLookup(const std::vector<Rgb>& table)
    : m_table(table), m_cells(kCellsPerChannel * kCellsPerChannel * kCellsPerChannel) {}

// Every colour of the cell lies within the smallest farthest distance of some entry, so an entry
// whose nearest distance is beyond it is never the nearest to any of them, nor tied with it.
void NearestColourLookup::FindCandidates(Cell& cell, Rgb colour) {
  const Span low = CellStart(colour);
  int limit = std::numeric_limits<int>::max();
  for (const Rgb& entry : m_table) limit = std::min(limit, FarthestDistance(entry, low));
  cell.first = static_cast<std::uint32_t>(m_candidates.size());
  for (std::size_t i = 0; i < m_table.size(); ++i) {
    if (NearestDistance(m_table[i], low) <= limit) {
      m_candidates.push_back(Entry{m_table[i], static_cast<int>(i)});
    }
  }
  cell.count = static_cast<std::uint32_t>(m_candidates.size()) - cell.first;
  cell.found = true;
}

int NearestColourLookup::Nearest(Rgb colour) {
  Cell& cell = m_cells[CellIndex(colour)];
  if (!cell.found) FindCandidates(cell, colour);
  int best = -1;
  int bestDistance = std::numeric_limits<int>::max();
  const Entry* entries = m_candidates.data() + cell.first;
  for (std::uint32_t i = 0; i < cell.count; ++i) {
    const int dr = entries[i].colour.r - colour.r;
    const int dg = entries[i].colour.g - colour.g;
    const int db = entries[i].colour.b - colour.b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = entries[i].index;
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return best;
}

}  // namespace morvane::imagekit
