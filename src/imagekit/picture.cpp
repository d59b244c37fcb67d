/*
 * Builds and changes the pixel store of a DIB-style picture. The constructor settles depth, row
 * length and table size, and the other methods rely on them. Colours written to an indexed picture
 * pass through a table search, while the alpha plane stays empty until EnableAlpha creates it.
 */
#include "imagekit/picture.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "imagekit/colour_reduction.h"

namespace morvane::imagekit {

bool IsAcceptableSize(std::int64_t width, std::int64_t height) {
  // Either side alone within the limit first, so that the product cannot overflow.
  return width > 0 && height > 0 && width <= kMaxPicturePixels && height <= kMaxPicturePixels &&
         width * height <= kMaxPicturePixels;
}

Picture::Picture(int width, int height, int bitsPerPixel)
    : m_width(width), m_height(height), m_bitsPerPixel(bitsPerPixel) {
  const bool knownDepth =
      bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24;
  // Computed in 64 bits, as width times depth may not fit an int. Three 24-bit pixels give (72 +
  // 31) / 32 * 4 = 12 bytes, 9 of them used.
  const std::int64_t stride = (std::int64_t{width} * bitsPerPixel + 31) / 32 * 4;
  if (width < 0 || height < 0 || !knownDepth || stride > std::numeric_limits<int>::max()) {
    throw std::invalid_argument("unsupported picture size or depth");
  }
  m_stride = static_cast<int>(stride);
  m_bits = ZeroedBytes(static_cast<std::size_t>(m_stride) * height);
  if (IsIndexed()) {
    m_colourTable.assign(std::size_t{1} << bitsPerPixel, Rgb{});
  }
}

void Picture::SetColourTable(const std::vector<Rgb>& table) {
  // At 24 bits the picture's own table is empty, so count is 0 and nothing is written.
  const std::size_t count = std::min(table.size(), m_colourTable.size());
  std::copy_n(table.begin(), count, m_colourTable.begin());
  std::fill(m_colourTable.begin() + static_cast<std::ptrdiff_t>(count), m_colourTable.end(), Rgb{});
}

void Picture::SetNearestIndex(int x, int y, Rgb colour) {
  SetPixelIndex(x, y, NearestColourIndex(m_colourTable, colour));
}

void Picture::Fill(Rgb colour) {
  if (m_height == 0 || m_width == 0) {
    return;
  }
  // For indexed depths the table search runs for this row alone; the rows above copy its bytes,
  // padding included.
  for (int x = 0; x < m_width; ++x) {
    SetPixelColour(x, 0, colour);
  }
  for (int y = 1; y < m_height; ++y) {
    std::copy_n(Row(0), m_stride, Row(y));
  }
}

void Picture::EnableAlpha() {
  // An existing plane keeps its values, so SetPixelAlpha can call this every time.
  if (m_alpha.empty()) {
    m_alpha.assign(static_cast<std::size_t>(m_width) * m_height, 255);
  }
}

void Picture::SetPixelAlpha(int x, int y, std::uint8_t alpha) {
  EnableAlpha();
  AlphaRow(y)[x] = alpha;
}

}  // namespace morvane::imagekit
