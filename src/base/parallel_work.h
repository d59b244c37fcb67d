#pragma once

#include <functional>

namespace morvane {

// Runs work(i) for each i from 0 below count, spread over a few threads (the calling one among
// them), and returns when every call has returned. Calls may run in any order and at the same
// time. The first exception a call throws is thrown again here, after the others have ended.
void ForEachInParallel(int count, const std::function<void(int)>& work);

}  // namespace morvane
