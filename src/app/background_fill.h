#pragma once

#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "library/fill_control.h"

namespace morvane {

// Long work on a thread of its own, one piece at a time. How far it has come (at most every
// tenth of a second) and what it made reach the owner on the thread that created this object.
// Starting again, or destroying this object, cancels the piece under way and waits for it to
// stop; nothing of a cancelled piece reaches the owner. Work that throws delivers nothing.
template <typename Result>
class BackgroundFill {
 public:
  using Work = std::function<Result(const FillControl&)>;
  using Progress = std::function<void(int done, int total)>;
  using Done = std::function<void(std::optional<Result>)>;

  BackgroundFill(Progress progress, Done done)
      : m_progress(std::move(progress)), m_done(std::move(done)) {}
  ~BackgroundFill() { Stop(); }
  BackgroundFill(const BackgroundFill&) = delete;
  BackgroundFill& operator=(const BackgroundFill&) = delete;

  void Start(Work work) {
    Stop();
    m_running = true;
    m_thread = std::thread([this, run = m_run, work = std::move(work)] { Run(run, work); });
  }

  // Cancels the piece under way, if any, and waits for its thread to end.
  void Stop() {
    m_cancel = true;
    if (m_thread.joinable()) m_thread.join();
    m_cancel = false;
    ++m_run;
    m_running = false;
  }

  // From Start until its result (or its failure) has been handed over, or until Stop.
  bool IsRunning() const { return m_running; }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kProgressInterval = std::chrono::milliseconds(100);

  // On the work's thread. The deliveries go through m_context, which lives on the owner's
  // thread; it outlives the thread, which Stop joins before this object goes.
  void Run(std::uint64_t run, const Work& work) {
    FillControl control{&m_cancel,
                        [this, run, last = Clock::time_point()](int done, int total) mutable {
                          const Clock::time_point now = Clock::now();
                          if (now - last < kProgressInterval && done < total) return;
                          last = now;
                          Post([this, run, done, total] {
                            if (run == m_run) m_progress(done, total);
                          });
                        }};
    std::optional<Result> result;
    try {
      result = work(control);
    } catch (...) {
      result.reset();
    }
    if (control.Cancelled()) return;
    auto shared = std::make_shared<std::optional<Result>>(std::move(result));
    Post([this, run, shared] {
      if (run != m_run) return;
      m_running = false;
      m_done(std::move(*shared));
    });
  }

  template <typename Call>
  void Post(Call call) {
    QMetaObject::invokeMethod(&m_context, std::move(call), Qt::QueuedConnection);
  }

  QObject m_context;
  Progress m_progress;
  Done m_done;
  std::atomic<bool> m_cancel{false};
  std::uint64_t m_run = 0;  // the piece whose deliveries are still wanted
  bool m_running = false;
  std::thread m_thread;
};

}  // namespace morvane
