#pragma once

#include <cstddef>

namespace morvane::test {

// While one lives, every operator new of this test program asking for more than `bytes` at once
// throws std::bad_alloc, as it does when the system has no memory left for the request. Memory
// taken by malloc or calloc directly (a picture's pixels) is not capped.
class AllocationCap {
 public:
  explicit AllocationCap(std::size_t bytes);
  ~AllocationCap();
  AllocationCap(const AllocationCap&) = delete;
  AllocationCap& operator=(const AllocationCap&) = delete;
};

}  // namespace morvane::test
