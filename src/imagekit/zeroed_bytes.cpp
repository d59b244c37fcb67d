/*
 * Owns a heap block through a unique_ptr whose deleter calls free, as Take gets its bytes from
 * calloc or malloc. Size 0 goes with a null pointer.
 */
#include "imagekit/zeroed_bytes.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace morvane::imagekit {
namespace {

// calloc skips clearing memory the system hands over fresh, as it does for large blocks.
std::uint8_t* Take(std::size_t size, bool zeroed) {
  if (size == 0) return nullptr;
  void* bytes = zeroed ? std::calloc(size, 1) : std::malloc(size);
  if (bytes == nullptr) throw std::bad_alloc();
  return static_cast<std::uint8_t*>(bytes);
}

}  // namespace

void ZeroedBytes::Free::operator()(std::uint8_t* bytes) const {
  std::free(bytes);
}

ZeroedBytes::ZeroedBytes(std::size_t size) : m_bytes(Take(size, true)), m_size(size) {}

ZeroedBytes::ZeroedBytes(const ZeroedBytes& other)
    : m_bytes(Take(other.m_size, false)), m_size(other.m_size) {
  // Null pointers may not go to memcpy, even for zero bytes.
  if (m_size != 0) std::memcpy(m_bytes.get(), other.m_bytes.get(), m_size);
}

ZeroedBytes& ZeroedBytes::operator=(const ZeroedBytes& other) {
  // The copy is made first and then moved in, so a bad_alloc leaves this block as it was.
  if (this != &other) *this = ZeroedBytes(other);
  return *this;
}

ZeroedBytes::ZeroedBytes(ZeroedBytes&& other) noexcept
    : m_bytes(std::move(other.m_bytes)), m_size(other.m_size) {
  // The moved-from pointer is null now, so its size must follow to 0.
  other.m_size = 0;
}

ZeroedBytes& ZeroedBytes::operator=(ZeroedBytes&& other) noexcept {
  m_bytes = std::move(other.m_bytes);
  m_size = other.m_size;
  other.m_size = 0;
  return *this;
}

bool operator==(const ZeroedBytes& a, const ZeroedBytes& b) {
  return a.m_size == b.m_size && (a.m_size == 0 || std::memcmp(a.data(), b.data(), a.m_size) == 0);
}

}  // namespace morvane::imagekit
