#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace morvane {

// How a caller steers a long fill that may run on any thread: a flag another thread sets to
// stop it early, and a callback told how far it has come. The callback is called from the
// threads doing the fill, one call at a time.
struct FillControl {
  const std::atomic<bool>* cancel = nullptr;
  std::function<void(int done, int total)> progress;

  bool Cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
};

// Counts the items a fill has done, from any of its threads, and tells the control.
class FillProgress {
 public:
  FillProgress(const FillControl& control, int total) : m_control(control), m_total(total) {}

  void ItemDone() {
    const std::lock_guard lock(m_mutex);
    ++m_done;
    if (m_control.progress) m_control.progress(m_done, m_total);
  }

 private:
  const FillControl& m_control;
  const int m_total;
  int m_done = 0;
  std::mutex m_mutex;
};

}  // namespace morvane
