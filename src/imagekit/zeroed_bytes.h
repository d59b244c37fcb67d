#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace morvane::imagekit {

// A block of bytes that starts as zeros, taken from the system already zeroed: the pages of a
// large picture that nothing writes (a run-length file that ends early) are never touched.
class ZeroedBytes {
 public:
  ZeroedBytes() = default;
  // Throws std::bad_alloc when the system has no memory for them.
  explicit ZeroedBytes(std::size_t size);
  ZeroedBytes(const ZeroedBytes& other);
  ZeroedBytes& operator=(const ZeroedBytes& other);
  ZeroedBytes(ZeroedBytes&& other) noexcept;
  ZeroedBytes& operator=(ZeroedBytes&& other) noexcept;
  ~ZeroedBytes() = default;

  std::size_t size() const { return m_size; }
  std::uint8_t* data() { return m_bytes.get(); }
  const std::uint8_t* data() const { return m_bytes.get(); }
  operator std::span<std::uint8_t>() { return {data(), m_size}; }
  operator std::span<const std::uint8_t>() const { return {data(), m_size}; }

  friend bool operator==(const ZeroedBytes& a, const ZeroedBytes& b);

 private:
  struct Free {
    void operator()(std::uint8_t* bytes) const;
  };

  std::unique_ptr<std::uint8_t[], Free> m_bytes;
  std::size_t m_size = 0;
};

}  // namespace morvane::imagekit
