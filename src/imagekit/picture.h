#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "imagekit/byte_reader.h"
#include "imagekit/rgb.h"
#include "imagekit/zeroed_bytes.h"

namespace morvane::imagekit {

// Largest picture any decoder or writer accepts, in pixels (2^26). Only the count is limited,
// not either side: a toolbar strip of thousands of buttons is one row of cells.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} * 1024 * 1024;

// True when width and height are positive and width x height is within kMaxPicturePixels.
bool IsAcceptableSize(std::int64_t width, std::int64_t height);

// An in-memory picture laid out like a Windows DIB: 1, 4, 8 or 24 bits per pixel, rows stored
// bottom-up (row 0 and pixel (0, 0) are at the bottom-left as shown), each row padded to a
// multiple of 4 bytes, 24-bit pixels stored as blue, green, red. Indexed depths have a colour
// table of 2, 16 or 256 entries. An optional alpha plane (one byte per pixel, 255 = opaque)
// holds transparency of any source; it is kept apart from the DIB bits.
class Picture {
 public:
  // An empty picture (0 x 0, 24 bits).
  Picture() = default;
  // All pixels zero (index 0 or black), colour table all black. Throws std::invalid_argument
  // for a negative size, a row too long for Stride() or a depth other than 1, 4, 8 or 24, and
  // std::bad_alloc when there is no memory for the pixels.
  Picture(int width, int height, int bitsPerPixel);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  int BitsPerPixel() const { return m_bitsPerPixel; }
  bool IsEmpty() const { return m_width == 0 || m_height == 0; }
  bool IsIndexed() const { return m_bitsPerPixel <= 8; }
  // Bytes per stored row: ((width * bits + 31) / 32) * 4.
  int Stride() const { return m_stride; }

  // 2^bits entries for indexed depths, empty for 24 bits.
  const std::vector<Rgb>& ColourTable() const { return m_colourTable; }
  // Copies up to 2^bits entries; missing entries become black. Ignored for 24 bits.
  void SetColourTable(const std::vector<Rgb>& table);

  // Row y counted from the bottom; Stride() bytes.
  std::uint8_t* Row(int y) { return m_bits.data() + static_cast<std::size_t>(y) * m_stride; }
  const std::uint8_t* Row(int y) const {
    return m_bits.data() + static_cast<std::size_t>(y) * m_stride;
  }
  // All rows, bottom row first: the DIB pixel data.
  std::span<std::uint8_t> Bits() { return m_bits; }
  std::span<const std::uint8_t> Bits() const { return m_bits; }

  // The pixel accessors are inline: the colour-reduction loops call them for every pixel.
  // Colour of a pixel; for indexed depths the colour table entry of its index.
  Rgb PixelColour(int x, int y) const {
    if (IsIndexed()) {
      return m_colourTable[static_cast<std::size_t>(PixelIndex(x, y))];
    }
    return RowColour(Row(y), x);
  }
  // 24 bits: stores the colour. Indexed: stores the index of the nearest table entry.
  void SetPixelColour(int x, int y, Rgb colour) {
    if (IsIndexed()) {
      SetNearestIndex(x, y, colour);
    } else {
      SetRowColour(Row(y), x, colour);
    }
  }
  // Index of a pixel of an indexed picture (0 for 24 bits).
  int PixelIndex(int x, int y) const {
    return IsIndexed() ? PackedSample(Row(y), static_cast<std::size_t>(x), m_bitsPerPixel) : 0;
  }
  // Ignored for 24 bits; the index is masked to the depth.
  void SetPixelIndex(int x, int y, int index) {
    if (!IsIndexed()) {
      return;
    }
    const std::size_t bit = static_cast<std::size_t>(x) * m_bitsPerPixel;
    const int shift = 8 - m_bitsPerPixel - static_cast<int>(bit % 8);
    const int mask = ((1 << m_bitsPerPixel) - 1) << shift;
    std::uint8_t& byte = Row(y)[bit / 8];
    byte = static_cast<std::uint8_t>((byte & ~mask) | ((index << shift) & mask));
  }

  // Pixel x of a row of a 24-bit picture, for loops that walk rows.
  static Rgb RowColour(const std::uint8_t* row, int x) {
    const std::uint8_t* pixel = row + 3 * static_cast<std::ptrdiff_t>(x);
    return Rgb{pixel[2], pixel[1], pixel[0]};
  }
  static void SetRowColour(std::uint8_t* row, int x, Rgb colour) {
    std::uint8_t* pixel = row + 3 * static_cast<std::ptrdiff_t>(x);
    pixel[0] = colour.b;
    pixel[1] = colour.g;
    pixel[2] = colour.r;
  }

  // Fills every pixel with a colour (indexed: the nearest table entry).
  void Fill(Rgb colour);

  // Alpha plane: absent means every pixel is opaque.
  bool HasAlpha() const { return !m_alpha.empty(); }
  // Adds an alpha plane of fully opaque pixels, if there is none yet.
  void EnableAlpha();
  // Gives the plane's memory back.
  void RemoveAlpha() { std::vector<std::uint8_t>().swap(m_alpha); }
  std::uint8_t PixelAlpha(int x, int y) const {
    return HasAlpha() ? AlphaRow(y)[x] : std::uint8_t{255};
  }
  // Adds the alpha plane when needed.
  void SetPixelAlpha(int x, int y, std::uint8_t alpha);
  // Width() bytes of row y; only when HasAlpha().
  std::uint8_t* AlphaRow(int y) { return m_alpha.data() + static_cast<std::size_t>(y) * m_width; }
  const std::uint8_t* AlphaRow(int y) const {
    return m_alpha.data() + static_cast<std::size_t>(y) * m_width;
  }

  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  void SetNearestIndex(int x, int y, Rgb colour);

  int m_width = 0;
  int m_height = 0;
  int m_bitsPerPixel = 24;
  int m_stride = 0;
  std::vector<Rgb> m_colourTable;
  ZeroedBytes m_bits;
  std::vector<std::uint8_t> m_alpha;
};

}  // namespace morvane::imagekit
