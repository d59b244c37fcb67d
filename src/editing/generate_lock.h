#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "base/file_lock.h"
#include "base/ui.h"

namespace morvane {

// How long a Generate waits for another Generate of the same script to end.
inline constexpr std::chrono::milliseconds kGenerateLockWait{5000};

// "Another Generate of SCRIPT is running.", the script named as the person gave it.
std::string AnotherGenerateMessage(const std::string& script);

// The file every Generate of a script locks: in the data folder, named after the script's
// resolved path, so that every process and every name of the script meet at it and the project
// folder gets nothing.
std::string GenerateLockPath(const std::string& dataFolder, const std::string& script);

// The lock of the script's Generates, taken; its state says why not when it is not held.
struct GenerateLock {
  std::unique_ptr<FileLock> lock;
  LockState state = LockState::Failed;
  bool Held() const { return state == LockState::Held; }
};
GenerateLock TakeGenerateLock(const std::string& dataFolder, const std::string& script,
                              std::chrono::milliseconds wait);

// For a Generate: the lock, waiting kGenerateLockWait for another Generate; nothing, after
// telling the person that another one is running or the system's text, when it cannot be had.
std::unique_ptr<FileLock> LockForGenerate(Ui& ui, const std::string& dataFolder,
                                          const std::string& script);

}  // namespace morvane
