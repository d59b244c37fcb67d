/*
 * Lets one Generate of a script run at a time by locking a file whose name is derived from the
 * script's path.
 */
#include "editing/generate_lock.h"

#include "base/paths.h"
#include "base/resolved_path.h"
#include "base/sha256.h"

namespace morvane {

std::string AnotherGenerateMessage(const std::string& script) {
  return "Another Generate of " + script + " is running.";
}

std::string GenerateLockPath(const std::string& dataFolder, const std::string& script) {
  // The hash gives a path of any length, separators included, a name of 64 hex digits that fits in
  // one folder.
  return JoinPath(FolderPath(dataFolder), "generate-" + Sha256Hex(ResolvedPath(script)) + ".lock");
}

GenerateLock TakeGenerateLock(const std::string& dataFolder, const std::string& script,
                              std::chrono::milliseconds wait) {
  // The lock file lies in this folder, so the folder comes first.
  CreateFolderPath(dataFolder);
  GenerateLock taken{std::make_unique<FileLock>(GenerateLockPath(dataFolder, script))};
  taken.state = taken.lock->Take(wait);
  return taken;
}

std::unique_ptr<FileLock> LockForGenerate(Ui& ui, const std::string& dataFolder,
                                          const std::string& script) {
  GenerateLock taken = TakeGenerateLock(dataFolder, script, kGenerateLockWait);
  if (taken.Held()) return std::move(taken.lock);
  // Only Busy means another Generate; any other state carries the lock's own error text.
  ui.Message(MessageKind::Error,
             taken.state == LockState::Busy ? AnotherGenerateMessage(script) : taken.lock->Error());
  return nullptr;
}

}  // namespace morvane
