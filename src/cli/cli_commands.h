#pragma once

#include <ostream>

#include "cli/cli_arguments.h"

namespace morvane::cli {

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// Runs one parsed command; standard output gets its results, err the messages.
int RunCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace morvane::cli
