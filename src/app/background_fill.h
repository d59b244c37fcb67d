#pragma once

#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "library/fill_control.h"

namespace morvane {

// Long work on threads of their own, one piece wanted at a time. How far the piece has come (at
// most every tenth of a second) and what it made reach the owner on the thread that created
// this object. Starting again cancels the piece under way without waiting for it: it ends on its
// own thread, and nothing of it reaches the owner. Destroying this object cancels every piece
// and waits for their threads. Work that throws delivers nothing.
template <typename Result>
class BackgroundFill {
 public:
  using Work = std::function<Result(const FillControl&)>;
  using Progress = std::function<void(int done, int total)>;
  using Done = std::function<void(std::optional<Result>)>;

  BackgroundFill(Progress progress, Done done)
      : m_progress(std::move(progress)), m_done(std::move(done)) {}
  ~BackgroundFill() {
    Cancel();
    for (Thread& thread : m_threads) {
      thread.piece->cancel = true;
      thread.thread.join();
    }
  }
  BackgroundFill(const BackgroundFill&) = delete;
  BackgroundFill& operator=(const BackgroundFill&) = delete;

  void Start(Work work) {
    Cancel();
    JoinEnded();
    auto piece = std::make_shared<Piece>();
    m_current = piece;
    m_running = true;
    m_threads.push_back(
        Thread{piece, std::thread([this, piece, run = m_run, work = std::move(work)] {
                 Run(*piece, run, work);
                 piece->ended = true;
               })});
  }

  // The piece under way, if any, is no longer wanted.
  void Cancel() {
    if (m_current) m_current->cancel = true;
    m_current.reset();
    ++m_run;
    m_running = false;
  }

  // From Start until its result (or its failure) has been handed over, or until Cancel.
  bool IsRunning() const { return m_running; }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kProgressInterval = std::chrono::milliseconds(100);

  struct Piece {
    std::atomic<bool> cancel{false};
    std::atomic<bool> ended{false};
  };
  struct Thread {
    std::shared_ptr<Piece> piece;
    std::thread thread;
  };

  void JoinEnded() {
    std::erase_if(m_threads, [](Thread& thread) {
      if (!thread.piece->ended) return false;
      thread.thread.join();
      return true;
    });
  }

  // On the work's thread. The deliveries go through m_context, which lives on the owner's
  // thread; it outlives every thread, which the destructor joins.
  void Run(const Piece& piece, std::uint64_t run, const Work& work) {
    // The first report waits too, so that a quick fill posts nothing but its result.
    Clock::time_point last = Clock::now();
    const auto report = [this, run, &last](int done, int total) {
      const Clock::time_point now = Clock::now();
      if (now - last < kProgressInterval && done < total) return;
      last = now;
      Post([this, run, done, total] {
        if (run == m_run) m_progress(done, total);
      });
    };
    const FillControl control{&piece.cancel, report};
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
  std::uint64_t m_run = 0;  // the piece whose deliveries are still wanted
  bool m_running = false;
  std::shared_ptr<Piece> m_current;
  std::vector<Thread> m_threads;
};

}  // namespace morvane
