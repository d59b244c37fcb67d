/*
 * Provides the allocation callbacks that keep libwmf within a memory budget. Each block carries
 * its requested size in a prefix, so that Reallocate and Free can correct the running total
 * without being told the size. Admit judges a request before any memory is taken.
 */
#include "imagekit/wmf_memory.h"

#include <cstdlib>
#include <cstring>

namespace morvane::imagekit {
namespace {

// Each block starts with its size, padded so that what follows keeps malloc's alignment.
constexpr std::size_t kPrefix = alignof(std::max_align_t);

void* Base(void* memory) {
  return static_cast<char*>(memory) - kPrefix;
}

std::size_t SizeOf(void* memory) {
  std::size_t size = 0;
  std::memcpy(&size, Base(memory), sizeof size);
  return size;
}

void* Stamp(void* base, std::size_t size) {
  std::memcpy(base, &size, sizeof size);
  return static_cast<char*>(base) + kPrefix;
}

WmfMemory& Of(void* context) {
  return *static_cast<WmfMemory*>(context);
}

}  // namespace

// With budget 100, used 60 and released 20, a request for 70 exceeds 100 - 40 = 60 and is refused.
// Subtracting instead of adding keeps a huge request from wrapping; it relies on the used total
// never passing the budget.
bool WmfMemory::Admit(std::size_t released, std::size_t wanted) {
  if (wanted > m_budget - (m_used - released)) {
    m_refused = true;
    return false;
  }
  return true;
}

void* WmfMemory::Allocate(void* context, std::size_t size) {
  WmfMemory& self = Of(context);
  if (!self.Admit(0, size)) {
    return nullptr;
  }
  void* base = std::malloc(kPrefix + size);
  if (base == nullptr) {
    return nullptr;
  }
  self.m_used += size;
  return Stamp(base, size);
}

void* WmfMemory::Reallocate(void* context, void* memory, std::size_t size) {
  if (memory == nullptr) {
    return Allocate(context, size);
  }
  WmfMemory& self = Of(context);
  // Read before realloc, which may move or release the old block.
  const std::size_t old = SizeOf(memory);
  if (!self.Admit(old, size)) {
    return nullptr;
  }
  void* base = std::realloc(Base(memory), kPrefix + size);
  // A failed realloc leaves the old block alive, so the total stays as it was.
  if (base == nullptr) {
    return nullptr;
  }
  self.m_used = self.m_used - old + size;
  return Stamp(base, size);
}

void WmfMemory::Free(void* context, void* memory) {
  if (memory == nullptr) {
    return;
  }
  Of(context).m_used -= SizeOf(memory);
  std::free(Base(memory));
}

}  // namespace morvane::imagekit
