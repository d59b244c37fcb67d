#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "imagekit/picture.h"

namespace morvane::imagekit {

// A list of equal-sized pictures with per-pixel transparency (an alpha of 0..255 per pixel), like
// the platform's image lists: pictures enter by cutting a strip into cells and leave by drawing
// one cell.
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
  // The same cutting, each pixel as opaque as the picture's alpha says (every pixel opaque
  // without an alpha plane).
  int Add(const Picture& picture);

  // A 24-bit picture of the cell size: cell index blended onto background by its alpha. An index
  // outside the list gives the background alone.
  Picture Draw(int index, Rgb background) const;
  Picture Draw(int index) const { return Draw(index, m_background); }
  // The cell's own colours (transparent pixels keep the colour they entered with) and its alpha
  // plane. An index outside the list gives a cell of black, wholly transparent.
  Picture DrawWithAlpha(int index) const;
  // Whether pixel (x, y), counted from the bottom-left of the cell, is fully transparent.
  bool IsTransparent(int index, int x, int y) const;

  // Exchanges two cells; false (and no change) when either index is outside the list.
  bool Swap(int first, int second);
  ImageList Duplicate() const { return *this; }
  void RemoveAll() { m_cells.clear(); }

 private:
  // 24 bits with an alpha plane, cell size; 0 is transparent, 255 opaque.
  using Cell = Picture;

  int AddCells(const Picture& picture, std::optional<Rgb> maskColour);

  int m_cellWidth;
  int m_cellHeight;
  Rgb m_background;
  std::vector<Cell> m_cells;
};

// A cell of width x height pixels cut from the picture as the list cuts its cells, its left
// column at left: 24 bits with an alpha plane, the picture's top rows (rows it lacks transparent),
// every pixel of maskColour transparent or, without one, as opaque as the picture's alpha says.
Picture CutCell(const Picture& picture, int left, int width, int height,
                std::optional<Rgb> maskColour);

}  // namespace morvane::imagekit
