#include "imagekit/picture.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "imagekit/byte_reader.h"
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
  const std::int64_t stride = (std::int64_t{width} * bitsPerPixel + 31) / 32 * 4;
  if (width < 0 || height < 0 || !knownDepth || stride > std::numeric_limits<int>::max()) {
    throw std::invalid_argument("unsupported picture size or depth");
  }
  m_stride = static_cast<int>(stride);
  m_bits.assign(static_cast<std::size_t>(m_stride) * height, 0);
  if (IsIndexed()) {
    m_colourTable.assign(std::size_t{1} << bitsPerPixel, Rgb{});
  }
}

void Picture::SetColourTable(const std::vector<Rgb>& table) {
  const std::size_t count = std::min(table.size(), m_colourTable.size());
  std::copy_n(table.begin(), count, m_colourTable.begin());
  std::fill(m_colourTable.begin() + static_cast<std::ptrdiff_t>(count), m_colourTable.end(), Rgb{});
}

Rgb Picture::PixelColour(int x, int y) const {
  if (IsIndexed()) {
    return m_colourTable[static_cast<std::size_t>(PixelIndex(x, y))];
  }
  const std::uint8_t* pixel = Row(y) + 3 * x;
  return Rgb{pixel[2], pixel[1], pixel[0]};
}

void Picture::SetPixelColour(int x, int y, Rgb colour) {
  if (IsIndexed()) {
    SetPixelIndex(x, y, NearestColourIndex(m_colourTable, colour));
    return;
  }
  std::uint8_t* pixel = Row(y) + 3 * x;
  pixel[0] = colour.b;
  pixel[1] = colour.g;
  pixel[2] = colour.r;
}

int Picture::PixelIndex(int x, int y) const {
  if (!IsIndexed()) {
    return 0;
  }
  return PackedSample(Row(y), static_cast<std::size_t>(x), m_bitsPerPixel);
}

void Picture::SetPixelIndex(int x, int y, int index) {
  if (!IsIndexed()) {
    return;
  }
  const std::size_t bit = static_cast<std::size_t>(x) * m_bitsPerPixel;
  const int shift = 8 - m_bitsPerPixel - static_cast<int>(bit % 8);
  const int mask = ((1 << m_bitsPerPixel) - 1) << shift;
  std::uint8_t& byte = Row(y)[bit / 8];
  byte = static_cast<std::uint8_t>((byte & ~mask) | ((index << shift) & mask));
}

void Picture::Fill(Rgb colour) {
  if (m_height == 0 || m_width == 0) {
    return;
  }
  for (int x = 0; x < m_width; ++x) {
    SetPixelColour(x, 0, colour);
  }
  for (int y = 1; y < m_height; ++y) {
    std::copy_n(Row(0), m_stride, Row(y));
  }
}

void Picture::EnableAlpha() {
  if (m_alpha.empty()) {
    m_alpha.assign(static_cast<std::size_t>(m_width) * m_height, 255);
  }
}

std::uint8_t Picture::PixelAlpha(int x, int y) const {
  return HasAlpha() ? AlphaRow(y)[x] : std::uint8_t{255};
}

void Picture::SetPixelAlpha(int x, int y, std::uint8_t alpha) {
  EnableAlpha();
  AlphaRow(y)[x] = alpha;
}

}  // namespace morvane::imagekit
