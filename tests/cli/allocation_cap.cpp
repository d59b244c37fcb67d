// The test program's own operator new and delete, on malloc and free, so that a test can refuse
// large requests; without a cap they only pass them on.
#include "allocation_cap.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so it already reads 0 for allocations made while other globals are being
// constructed. Atomic because any thread may call operator new.
std::atomic<std::size_t> g_cap{0};  // 0: no cap

// Returns null both for a refused request and for one the system can't meet, leaving it to the
// caller to throw or pass the null on. The cap is inclusive and looks at one request, not at a
// total: with a cap of 1000, 1000 bytes pass and 1001 are refused.
void* Allocate(std::size_t size, std::size_t alignment) {
  const std::size_t cap = g_cap.load(std::memory_order_relaxed);
  if (cap != 0 && size > cap) return nullptr;
  void* memory = nullptr;
  // The forms without an alignment pass 0 and so take the malloc branch, whose memory suits any
  // type of ordinary alignment.
  if (alignment <= alignof(std::max_align_t)) {
    // malloc may answer a size of 0 with null, which AllocateOrThrow would take for a failure.
    memory = std::malloc(size == 0 ? 1 : size);
  } else if (posix_memalign(&memory, alignment, size == 0 ? 1 : size) != 0) {
    // On failure posix_memalign reports through its result and need not leave the pointer null.
    memory = nullptr;
  }
  return memory;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void* memory = Allocate(size, alignment);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

namespace morvane::test {

AllocationCap::AllocationCap(std::size_t bytes) {
  g_cap = bytes;
}

AllocationCap::~AllocationCap() {
  g_cap = 0;
}

}  // namespace morvane::test

void* operator new(std::size_t size) {
  return AllocateOrThrow(size, 0);
}
void* operator new[](std::size_t size) {
  return AllocateOrThrow(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms call Allocate directly, since an exception leaving a noexcept function would
// end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

// free takes memory from both malloc and posix_memalign, so each delete form can ignore size and
// alignment.
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
