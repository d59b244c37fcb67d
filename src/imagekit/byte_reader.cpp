/*
 * Reads little-endian numbers from a byte span with every access checked against its end. The
 * sequential reads all go through Take, which moves the position only on success and otherwise
 * leaves the reader failed for good; the Peek functions keep no state.
 */
#include "imagekit/byte_reader.h"

namespace morvane::imagekit {

std::uint8_t ByteReader::U8() {
  const ByteSpan bytes = Take(1);
  return bytes.empty() ? std::uint8_t{0} : bytes[0];
}

std::uint16_t ByteReader::U16() {
  const ByteSpan bytes = Take(2);
  return bytes.empty() ? std::uint16_t{0} : PeekU16(bytes, 0);
}

std::uint32_t ByteReader::U32() {
  const ByteSpan bytes = Take(4);
  return bytes.empty() ? std::uint32_t{0} : PeekU32(bytes, 0);
}

ByteSpan ByteReader::Take(std::size_t count) {
  // m_ok is tested first: a reader built with a position past the end would make the subtraction
  // wrap.
  if (!m_ok || count > m_data.size() - m_position) {
    m_ok = false;
    return {};
  }
  const ByteSpan bytes = m_data.subspan(m_position, count);
  m_position += count;
  return bytes;
}

std::uint16_t PeekU16(ByteSpan data, std::size_t offset) {
  if (offset > data.size() || data.size() - offset < 2) {
    return 0;
  }
  return static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
}

std::uint32_t PeekU32(ByteSpan data, std::size_t offset) {
  if (offset > data.size() || data.size() - offset < 4) {
    return 0;
  }
  // Widened before shifting, since a byte of 0x80 or more shifted by 24 would not fit an int.
  return static_cast<std::uint32_t>(data[offset]) |
         static_cast<std::uint32_t>(data[offset + 1]) << 8 |
         static_cast<std::uint32_t>(data[offset + 2]) << 16 |
         static_cast<std::uint32_t>(data[offset + 3]) << 24;
}

}  // namespace morvane::imagekit
