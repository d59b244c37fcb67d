#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "imagekit/picture.h"

namespace morvane::imagekit {

// A list of equal-sized pictures with per-pixel transparency masks, like the platform's image
// lists: pictures enter by cutting a strip into cells and leave by drawing one cell.
class ImageList {
 public:
  // Throws std::invalid_argument unless both sizes are positive.
  ImageList(int cellWidth, int cellHeight);
  // Nothing when either size is not positive, as the platform's list creation fails.
  static std::optional<ImageList> Create(int cellWidth, int cellHeight);

  int CellWidth() const { return m_cellWidth; }
  int CellHeight() const { return m_cellHeight; }
  int Count() const { return static_cast<int>(m_cells.size()); }

  // Colour behind transparent pixels when drawing without an explicit one. Black at start.
  void SetBackgroundColour(Rgb colour) { m_background = colour; }

  // Cuts the picture from the left into cells of the cell width (a narrower remainder is
  // dropped); in each, every pixel of exactly maskColour becomes transparent. Rows are taken
  // from the top as shown; a picture lower than a cell leaves the missing rows transparent.
  // Returns the index of the first new cell, -1 when none was added.
  int AddMasked(const Picture& picture, Rgb maskColour);
  // The same cutting with every pixel opaque.
  int Add(const Picture& picture);

  // A 24-bit picture of the cell size: cell index drawn over background. An index outside the
  // list gives the background alone.
  Picture Draw(int index, Rgb background) const;
  Picture Draw(int index) const { return Draw(index, m_background); }
  // Whether pixel (x, y), counted from the bottom-left of the cell, is transparent.
  bool IsTransparent(int index, int x, int y) const;

  // Exchanges two cells; false (and no change) when either index is outside the list.
  bool Swap(int first, int second);
  ImageList Duplicate() const { return *this; }
  void RemoveAll() { m_cells.clear(); }

 private:
  struct Cell {
    Picture colours;                   // 24 bits, cell size
    std::vector<std::uint8_t> opaque;  // one flag per pixel, rows bottom-up
  };

  int AddCells(const Picture& picture, const Rgb* maskColour);
  Cell CutCell(const Picture& picture, int left, const Rgb* maskColour) const;

  int m_cellWidth;
  int m_cellHeight;
  Rgb m_background;
  std::vector<Cell> m_cells;
};

}  // namespace morvane::imagekit
