/*
 * Collects bytes in one growing buffer through chained calls; wider values are split into bytes,
 * low byte first, and take the same narrowing step as single ones.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace morvane::imagekit::testing {

// Builds little-endian file images for decoder tests.
class ByteBuilder {
 public:
  ByteBuilder& U8(std::initializer_list<int> values) {
    for (const int v : values) {
      m_bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return *this;
  }
  ByteBuilder& U16(int value) { return U8({value & 0xFF, (value >> 8) & 0xFF}); }
  // Takes 64 bits so that values from 2^31 to 2^32 - 1 arrive intact; bits above the low 32 are
  // dropped.
  ByteBuilder& U32(std::int64_t value) {
    U16(static_cast<int>(value & 0xFFFF));
    return U16(static_cast<int>((value >> 16) & 0xFFFF));
  }
  ByteBuilder& Repeat(int value, std::size_t count) {
    m_bytes.insert(m_bytes.end(), count, static_cast<std::uint8_t>(value));
    return *this;
  }
  ByteBuilder& Append(const std::vector<std::uint8_t>& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  std::size_t Size() const { return m_bytes.size(); }
  // Refers to the builder's own buffer, so copy it if it must outlive the builder.
  const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

 private:
  std::vector<std::uint8_t> m_bytes;
};

}  // namespace morvane::imagekit::testing
