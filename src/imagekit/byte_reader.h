#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace morvane::imagekit {

using ByteSpan = std::span<const std::uint8_t>;

// Sequential reads from a byte buffer. Reading past the end yields zeros and clears Ok(), so a
// decoder checks once after a group of reads instead of at every byte.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan data, std::size_t position = 0)
      : m_data(data), m_position(position), m_ok(position <= data.size()) {}

  bool Ok() const { return m_ok; }
  std::size_t Remaining() const { return m_ok ? m_data.size() - m_position : 0; }

  std::uint8_t U8();
  std::uint16_t U16();  // little-endian
  std::uint32_t U32();  // little-endian
  // The next count bytes; empty (and not Ok) when fewer remain.
  ByteSpan Take(std::size_t count);
  void Skip(std::size_t count) { Take(count); }

 private:
  ByteSpan m_data;
  std::size_t m_position;
  bool m_ok;
};

// Sample `index` of `bits` (1, 2, 4 or 8) bits in a row packed most significant bit first.
inline int PackedSample(const std::uint8_t* row, std::size_t index, int bits) {
  const std::size_t bit = index * static_cast<std::size_t>(bits);
  return row[bit / 8] >> (8 - bits - static_cast<int>(bit % 8)) & ((1 << bits) - 1);
}

// Little-endian values at a fixed offset; 0 past the end.
std::uint16_t PeekU16(ByteSpan data, std::size_t offset);
std::uint32_t PeekU32(ByteSpan data, std::size_t offset);

}  // namespace morvane::imagekit
