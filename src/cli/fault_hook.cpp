#include "cli/fault_hook.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include "base/fault_injecting_file_system.h"
#include "base/windows_api.h"

namespace morvane::cli {

namespace {

constexpr char kFaultStepVariable[] = "MORVANE_FAULT_STEP";

// Ends the process at once, as a kill from outside does: nothing is flushed or cleaned up.
[[noreturn]] void KillSelf() {
#ifdef _WIN32
  TerminateProcess(GetCurrentProcess(), 137);
#else
  std::raise(SIGKILL);
#endif
  std::abort();
}

}  // namespace

FileSystem& GenerateFileSystem() {
  const char* step = std::getenv(kFaultStepVariable);
  if (step == nullptr) return SystemFileSystem();
  static FaultInjectingFileSystem files(SystemFileSystem(), std::atoi(step),
                                        [](const FileStep&) -> std::error_code { KillSelf(); });
  return files;
}

}  // namespace morvane::cli
