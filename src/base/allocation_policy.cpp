#include "base/allocation_policy.h"

#include <cstdlib>  // tells whether the C library is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace morvane {

void KeepFreedMemoryForReuse() {
#ifdef __GLIBC__
  // Blocks up to 64 MiB come from the heap, which keeps up to 128 MiB free at its top.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

}  // namespace morvane
