#include "base/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace morvane {

namespace {

// The work is small files, decoded or written: beyond a few threads the disk and the other
// programs of the machine gain more than the work would.
constexpr unsigned kMostThreads = 4;

unsigned ThreadCount(int count) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return std::min({cores, kMostThreads, static_cast<unsigned>(count)});
}

}  // namespace

void ForEachInParallel(int count, const std::function<void(int)>& work) {
  if (count <= 0) return;
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  const auto run = [&] {
    try {
      for (int i = next++; i < count; i = next++) work(i);
    } catch (...) {
      const std::lock_guard lock(failureMutex);
      if (!failure) failure = std::current_exception();
      next = count;  // the others stop at their next item
    }
  };
  std::vector<std::thread> helpers;
  for (unsigned i = 1; i < ThreadCount(count); ++i) {
    try {
      helpers.emplace_back(run);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: fewer do the work
    }
  }
  run();
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace morvane
