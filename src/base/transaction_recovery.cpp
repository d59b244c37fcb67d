/*
 * Decides whether the set of files a journal names may be finished or undone, then does it.
 * RecoverFiles parses the journal and builds the files' absolute names, RefusalOf checks them all,
 * and only then does CarryOut change anything. The journal's entries and the set run in parallel,
 * so index i means the same file in both. A failed step arrives as a StepFailure and becomes the
 * Failed outcome.
 */
#include "base/transaction_recovery.h"

#include <filesystem>
#include <optional>

#include "base/resolved_path.h"
#include "base/transaction_steps.h"

namespace fs = std::filesystem;

namespace morvane {

using transaction::SetFile;

namespace {

// What recovery would do with one file of the set: whether it touches any of its files, and the
// file it must find as the journal recorded it (one it puts in place, or a new target it removes).
struct FileRecovery {
  bool touches = false;
  std::string verified;
  // Points into the journal's entry, which must outlive it; null when no content has to be
  // compared.
  const FileDigest* digest = nullptr;
};

FileRecovery Verifying(const std::string& path, const FileDigest& digest) {
  return {true, path, &digest};
}

// A missing staged file was renamed in already, a missing undo copy put back.
FileRecovery RecoveryOf(JournalState state, const JournalEntry& entry, const SetFile& file,
                        FileSystem& files) {
  const bool staged = files.Exists(file.staged);
  const bool undo = !file.undo.empty() && files.Exists(file.undo);
  // Going forward, the staged file is about to become the target, so its content has to match.
  if (state == JournalState::Committing && staged) return Verifying(file.staged, entry.staged);
  // Going back, a missing staged file means that the target was replaced. Either the undo copy
  // returns, or a target that was new is removed; that target holds what had been staged, hence
  // the staged digest.
  if (state == JournalState::RollingBack && !staged) {
    if (undo) return Verifying(file.undo, *entry.undo);
    if (!entry.undo && files.Exists(file.target)) return Verifying(file.target, entry.staged);
  }
  // At most working files are deleted here, so no digest is needed, but touches still makes
  // RefusalOf ask whether the target is writable.
  return {staged || undo, "", nullptr};
}

bool IsRecordedFile(const std::string& path, const FileDigest& digest, FileSystem& files) {
  std::error_code ec;
  // symlink_status does not follow a link, so a link fails here even when it leads to the right
  // bytes; a missing file fails too.
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) return false;
  std::string bytes;
  return !files.Read(path, bytes) && DigestOf(bytes) == digest;
}

std::string Refusal(const std::string& journalPath, const std::string& path,
                    const std::string& why) {
  return "The journal " + journalPath + " names " + path + ", " + why + ": nothing was changed.";
}

// Why the journal may not be carried out, or nothing.
std::optional<std::string> RefusalOf(const Journal& journal, const std::vector<SetFile>& set,
                                     const std::string& journalPath,
                                     const WritableTargets& writable, FileSystem& files) {
  const std::string folder = transaction::JournalFolder(journalPath);
  std::vector<std::string> targets;
  for (const SetFile& file : set) {
    // Applies to every target, also to those that recovery would leave alone.
    if (!IsInFolderTree(file.target, folder)) {
      return Refusal(journalPath, file.target, "which lies outside its folder");
    }
    targets.push_back(file.target);
  }
  const std::set<std::string> allowed = writable(targets);
  for (std::size_t i = 0; i < set.size(); ++i) {
    const FileRecovery recovery = RecoveryOf(journal.state, journal.entries[i], set[i], files);
    // A file with nothing left to do cannot cause a refusal below, so a recovery that was
    // interrupted can be run again.
    if (!recovery.touches) continue;
    if (!allowed.contains(ResolvedPath(set[i].target))) {
      return Refusal(journalPath, set[i].target, "which a Generate of its script does not write");
    }
    if (recovery.digest && !IsRecordedFile(recovery.verified, *recovery.digest, files)) {
      return Refusal(journalPath, recovery.verified, "which is not the file it recorded");
    }
  }
  return std::nullopt;
}

RecoveryResult CarryOut(const Journal& journal, const std::vector<SetFile>& set,
                        const std::string& journalPath, FileSystem& files) {
  if (journal.state == JournalState::Committing) {
    transaction::RollForward(set, journalPath, files);
    return {RecoveryOutcome::Completed, ""};
  }
  // Staging and RollingBack both end here; RollBack needs the state to know whether a missing
  // staged file means a replaced target.
  transaction::RollBack(journal.state, set, journalPath, files);
  return {RecoveryOutcome::RolledBack, ""};
}

}  // namespace

// Within this function the parameter fs hides the namespace alias of the same name.
RecoveryResult RecoverFiles(const std::string& journalPath, FileSystem& fs,
                            const WritableTargets& writable) {
  if (!fs.Exists(journalPath)) return {};
  try {
    std::string text;
    transaction::Check(fs.Read(journalPath, text), journalPath);
    const std::optional<Journal> journal = ParseJournal(text);
    if (!journal) {
      return {RecoveryOutcome::Refused,
              "The journal " + journalPath +
                  " is not one this version of Morvane reads: nothing was changed."};
    }
    const std::string folder = transaction::JournalFolder(journalPath);
    std::vector<SetFile> set;
    for (const JournalEntry& entry : journal->entries) {
      set.push_back(transaction::FileOf(entry, folder));
    }
    if (const auto refusal = RefusalOf(*journal, set, journalPath, writable, fs)) {
      return {RecoveryOutcome::Refused, *refusal};
    }
    return CarryOut(*journal, set, journalPath, fs);
  } catch (const transaction::StepFailure& failure) {
    return {RecoveryOutcome::Failed, failure.text};
  }
}

}  // namespace morvane
