/*
 * Expands RLE8 or RLE4 data into the indices of a picture whose depth tells which of the two it
 * is. ExpandBmpRle reads byte pairs: a non-zero count repeats the value, and a zero count makes
 * the value a code for Escape. Pixels are written through RleCursor, which starts at row 0 and
 * ignores writes outside the picture.
 */
#include "imagekit/bmp_rle.h"

#include <algorithm>

namespace morvane::imagekit {
namespace {

class RleCursor {
 public:
  explicit RleCursor(Picture& picture) : m_picture(picture) {}

  bool Done() const { return m_y >= m_picture.Height(); }
  void NextLine() {
    m_x = 0;
    ++m_y;
  }
  void Finish() { m_y = m_picture.Height(); }
  // Skipped pixels are not written and keep what the picture held. Clamping keeps the position at
  // most one past the last column or row.
  void Move(int dx, int dy) {
    m_x = std::min(m_x + dx, m_picture.Width());
    m_y = std::min(m_y + dy, m_picture.Height());
  }
  // Writes one index. Encoders often let the last run of a row overshoot it: the surplus is
  // dropped.
  void Put(int index) {
    if (!Done() && m_x < m_picture.Width()) {
      m_picture.SetPixelIndex(m_x++, m_y, index);
    }
  }

 private:
  Picture& m_picture;
  int m_x = 0;
  int m_y = 0;
};

// Index of pixel i of a run or literal: nibbles alternate in RLE4.
int RunIndex(std::uint8_t value, int i, bool nibbles) {
  if (!nibbles) {
    return value;
  }
  return i % 2 == 0 ? value >> 4 : value & 0x0F;
}

bool Literal(ByteReader& reader, int count, bool nibbles, RleCursor& cursor) {
  // Literals are padded to an even number of bytes: 5 nibbles take 3 bytes and 1 of padding.
  const int bytes = nibbles ? (count + 1) / 2 : count;
  const ByteSpan data = reader.Take(static_cast<std::size_t>(bytes + bytes % 2));
  if (!reader.Ok()) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    cursor.Put(RunIndex(data[static_cast<std::size_t>(nibbles ? i / 2 : i)], i, nibbles));
  }
  return true;
}

bool Escape(ByteReader& reader, std::uint8_t code, bool nibbles, RleCursor& cursor) {
  switch (code) {
    case 0:
      cursor.NextLine();
      return true;
    case 1:
      cursor.Finish();
      return true;
    case 2: {
      // Read in separate statements, since the order in which call arguments are evaluated is not
      // fixed.
      const int dx = reader.U8();
      const int dy = reader.U8();
      cursor.Move(dx, dy);
      return reader.Ok();
    }
    default:
      return Literal(reader, code, nibbles, cursor);
  }
}

}  // namespace

bool ExpandBmpRle(ByteSpan data, Picture& picture) {
  const bool nibbles = picture.BitsPerPixel() == 4;
  ByteReader reader(data);
  RleCursor cursor(picture);
  while (!cursor.Done()) {
    const std::uint8_t count = reader.U8();
    const std::uint8_t value = reader.U8();
    // Data that ends without the end code fails, unless line ends or moves have already taken the
    // cursor past the last row.
    if (!reader.Ok()) {
      return false;
    }
    if (count == 0) {
      if (!Escape(reader, value, nibbles, cursor)) {
        return false;
      }
      continue;
    }
    for (int i = 0; i < count; ++i) {
      cursor.Put(RunIndex(value, i, nibbles));
    }
  }
  return true;
}

}  // namespace morvane::imagekit
