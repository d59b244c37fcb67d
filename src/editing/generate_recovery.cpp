/*
 * Finishes or undoes a Generate that stopped half way, from the journal it left beside the script.
 * RecoverOnOpen looks for the journal, takes the script's lock and calls
 * RecoverInterruptedGenerate, which gives RecoverFiles the journal's path and a callback. From the
 * targets it is handed, the callback works out which files a Generate of this script may write.
 * The person hears of the result through messages.
 */
#include "editing/generate_recovery.h"

#include <algorithm>
#include <chrono>

#include "base/file_error.h"
#include "base/file_transaction.h"
#include "base/paths.h"
#include "base/resolved_path.h"
#include "base/text_file.h"
#include "base/transaction_journal.h"
#include "base/transaction_recovery.h"
#include "bitmaps/strip_loading.h"
#include "editing/generate_lock.h"
#include "editing/script_opening.h"
#include "rcread/toolbar_blocks.h"

namespace morvane {

namespace {

// The strips the script's toolbars name, as native paths; none for a script that cannot be read.
std::vector<std::string> StripPaths(const std::string& script, const std::string& folder) {
  std::vector<std::string> lines;
  try {
    if (!ReadTextLines(script, lines)) return {};
  } catch (const FileError&) {
    return {};
  }
  // A set, so that an ID whose header occurs several times is looked up once; the search below
  // returns its blocks together.
  std::set<std::string> ids;
  for (const std::string& line : lines) {
    if (const auto id = ToolbarHeaderName(line)) ids.insert(*id);
  }
  std::vector<std::string> strips;
  for (const std::string& id : ids) {
    for (const ToolbarBlock& block : FindToolbarBlocks(lines, id).blocks) {
      if (!block.bitmapPath.empty()) strips.push_back(NativeScriptPath(folder, block.bitmapPath));
    }
  }
  return strips;
}

// Whether one of the targets is the script.
bool StagesScript(const std::string& scriptPath, const std::vector<std::string>& targets) {
  // Both sides are resolved, so a target spelled another way still counts as the script.
  const std::string script = ResolvedPath(scriptPath);
  return std::any_of(targets.begin(), targets.end(),
                     [&](const std::string& target) { return ResolvedPath(target) == script; });
}

}  // namespace

std::set<std::string> GenerateWrites(const std::string& scriptPath,
                                     const std::vector<std::string>& targets) {
  const std::string folder = FolderOfFile(scriptPath);
  std::vector<std::string> written{scriptPath, SymbolFilePathOf(scriptPath)};
  std::vector<std::string> strips = StripPaths(scriptPath, folder);
  if (StagesScript(scriptPath, targets)) {
    // The staged copy's strip paths are taken relative to the script's folder, as the script's own
    // are.
    const std::vector<std::string> staged = StripPaths(scriptPath + kStagedSuffix, folder);
    strips.insert(strips.end(), staged.begin(), staged.end());
  }
  for (const std::string& strip : strips) {
    const VariantPaths variants = StripVariantPaths(strip);
    written.insert(written.end(), {strip, variants.trueColour, variants.grayed, variants.hot});
  }
  // A script with one strip gives 2 + 4 files, with their backups 12 paths; those that resolve to
  // the same file merge.
  std::set<std::string> resolved;
  for (const std::string& path : written) {
    resolved.insert(ResolvedPath(path));
    // The suffix is added before resolving, because a backup is named after the path as given, not
    // after what a link leads to.
    resolved.insert(ResolvedPath(path + ".old"));
  }
  return resolved;
}

bool HasInterruptedGenerate(const std::string& scriptPath) {
  return SystemFileSystem().Exists(JournalPathFor(scriptPath));
}

bool RecoverInterruptedGenerate(Ui& ui, const std::string& scriptPath, FileSystem& files) {
  // Without a script there is no journal to look for, which counts as success.
  if (scriptPath.empty()) return true;
  const RecoveryResult result = RecoverFiles(
      JournalPathFor(scriptPath), files,
      [&](const std::vector<std::string>& targets) { return GenerateWrites(scriptPath, targets); });
  if (!result.error.empty()) {
    ui.Message(MessageKind::Error, result.error);
    return false;
  }
  // Any outcome other than these two passes without a message.
  if (result.outcome == RecoveryOutcome::Completed) {
    ui.Message(MessageKind::Information, kGenerateCompletedMessage);
  } else if (result.outcome == RecoveryOutcome::RolledBack) {
    ui.Message(MessageKind::Information, kGenerateRolledBackMessage);
  }
  return true;
}

void RecoverOnOpen(Ui& ui, const std::string& dataFolder, const std::string& scriptPath) {
  // Without a journal, opening a script neither takes the lock nor creates the data folder.
  if (!HasInterruptedGenerate(scriptPath)) return;
  // taken lives until the function returns, so the lock object outlasts the recovery below.
  const GenerateLock taken = TakeGenerateLock(dataFolder, scriptPath, std::chrono::milliseconds(0));
  if (taken.Held()) {
    RecoverInterruptedGenerate(ui, scriptPath, SystemFileSystem());
  } else if (taken.state == LockState::Busy) {
    ui.Message(MessageKind::Warning, AnotherGenerateMessage(scriptPath) + "\nIts journal " +
                                         JournalPathFor(scriptPath) + " is left as it is.");
  } else {
    ui.Message(MessageKind::Error, taken.lock->Error());
  }
}

}  // namespace morvane
