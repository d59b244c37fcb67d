/*
 * Keeps equal-sized cells cut from picture strips and gives them back as copies, either with their
 * alpha or blended onto a background. Both ways of adding share one cutting routine and differ
 * only in where a pixel's opacity comes from. Each cell is stored as 24 bits with an alpha plane,
 * so drawing needs no knowledge of the source's depth.
 */
#include "imagekit/image_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "imagekit/colour_conversion.h"

namespace morvane::imagekit {

ImageList::ImageList(int cellWidth, int cellHeight)
    : m_cellWidth(cellWidth), m_cellHeight(cellHeight) {
  if (cellWidth <= 0 || cellHeight <= 0) {
    throw std::invalid_argument("image list cells need a positive size");
  }
}

std::optional<ImageList> ImageList::Create(int cellWidth, int cellHeight) {
  if (cellWidth <= 0 || cellHeight <= 0) {
    return std::nullopt;
  }
  return ImageList(cellWidth, cellHeight);
}

int ImageList::AddMasked(const Picture& picture, Rgb maskColour) {
  return AddCells(picture, maskColour);
}

int ImageList::Add(const Picture& picture) {
  return AddCells(picture, std::nullopt);
}

int ImageList::AddCells(const Picture& picture, std::optional<Rgb> maskColour) {
  // Whole cells only, which keeps every column read inside the picture: a width of 50 with cells
  // of 16 gives 3 cells and leaves 2 columns unused.
  const int cells = picture.Width() / m_cellWidth;
  if (cells == 0 || picture.Height() == 0) {
    return -1;
  }
  const int first = Count();
  for (int i = 0; i < cells; ++i) {
    m_cells.push_back(CutCell(picture, i * m_cellWidth, m_cellWidth, m_cellHeight, maskColour));
  }
  return first;
}

Picture ImageList::Draw(int index, Rgb background) const {
  // The temporary copy is flattened in place, so the stored cell keeps its colours and alpha.
  return ConvertTo24(DrawWithAlpha(index), background);
}

Picture ImageList::DrawWithAlpha(int index) const {
  if (index >= 0 && index < Count()) {
    return m_cells[static_cast<std::size_t>(index)];
  }
  Picture empty(m_cellWidth, m_cellHeight, 24);
  empty.EnableAlpha();
  for (int y = 0; y < m_cellHeight; ++y) {
    std::fill(empty.AlphaRow(y), empty.AlphaRow(y) + m_cellWidth, std::uint8_t{0});
  }
  return empty;
}

bool ImageList::IsTransparent(int index, int x, int y) const {
  // A position or index outside counts as not transparent, although drawing such an index gives a
  // wholly transparent cell.
  if (index < 0 || index >= Count() || x < 0 || x >= m_cellWidth || y < 0 || y >= m_cellHeight) {
    return false;
  }
  return m_cells[static_cast<std::size_t>(index)].PixelAlpha(x, y) == 0;
}

bool ImageList::Swap(int first, int second) {
  if (first < 0 || second < 0 || first >= Count() || second >= Count()) {
    return false;
  }
  std::swap(m_cells[static_cast<std::size_t>(first)], m_cells[static_cast<std::size_t>(second)]);
  return true;
}

Picture CutCell(const Picture& picture, int left, int width, int height,
                std::optional<Rgb> maskColour) {
  Picture cell(width, height, 24);
  cell.EnableAlpha();
  // Row r from the top of the cell is row r from the top of the picture; rows the picture lacks
  // stay transparent.
  const int shift = picture.Height() - height;
  // Row 0 is the bottom row, so the shift lines up the tops. A picture 20 high and a cell of 16
  // give a shift of 4: cell rows 0 to 15 take rows 4 to 19. With a height of 10 the shift is -6,
  // and cell rows 0 to 5 become transparent.
  for (int y = 0; y < height; ++y) {
    std::uint8_t* alpha = cell.AlphaRow(y);
    if (y + shift < 0) {
      std::fill(alpha, alpha + width, std::uint8_t{0});
      continue;
    }
    std::uint8_t* row = cell.Row(y);
    for (int x = 0; x < width; ++x) {
      const Rgb colour = picture.PixelColour(left + x, y + shift);
      Picture::SetRowColour(row, x, colour);
      // With a mask colour the picture's own alpha is ignored.
      alpha[x] =
          maskColour ? (colour == *maskColour ? 0 : 255) : picture.PixelAlpha(left + x, y + shift);
    }
  }
  return cell;
}

}  // namespace morvane::imagekit
