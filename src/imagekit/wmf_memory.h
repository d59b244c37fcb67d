#pragma once

#include <cstddef>

namespace morvane::imagekit {

// The memory libwmf may take for one metafile, within a budget: a header or a record can claim
// sizes of gigabytes in a few bytes, and libwmf allocates what they claim before it reads on.
// Its allocation functions (wmfAPI_Options' malloc, realloc and free, context this object)
// refuse any request that would take the live total past the budget; libwmf then stops with an
// error. The object must outlive the libwmf API it serves.
class WmfMemory {
 public:
  explicit WmfMemory(std::size_t budget) : m_budget(budget) {}
  WmfMemory(const WmfMemory&) = delete;
  WmfMemory& operator=(const WmfMemory&) = delete;

  // True once a request was refused: libwmf may have played on without what it asked for.
  bool Refused() const { return m_refused; }

  static void* Allocate(void* context, std::size_t size);
  static void* Reallocate(void* context, void* memory, std::size_t size);
  static void Free(void* context, void* memory);

 private:
  bool Admit(std::size_t released, std::size_t wanted);

  std::size_t m_budget;
  std::size_t m_used = 0;
  bool m_refused = false;
};

}  // namespace morvane::imagekit
