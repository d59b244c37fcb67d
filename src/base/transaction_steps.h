#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/file_system.h"
#include "base/transaction_journal.h"

// The file steps that both putting a set of files in and recovering one take.
namespace morvane::transaction {

// The pending file a step belongs to.
struct Origin {
  std::optional<std::size_t> file;
  bool backup = false;
};

// A step that failed, thrown from step to step and caught where the set is decided.
struct StepFailure {
  Origin origin;
  std::string text;
};

// Throws the StepFailure of a failed step, with the system's text and the path: the set's file a
// step on its staged file or undo copy was for, never the working name.
void Check(std::error_code ec, const std::string& path, Origin origin = {});

// Runs steps whose failure leaves the journal for recovery.
template <typename Steps>
void Quietly(Steps steps) {
  try {
    steps();
  } catch (const StepFailure&) {
    // The journal stays for RecoverFiles.
  }
}

// A file of the set with the names of its working files, as absolute paths; undo is empty when
// the target did not exist.
struct SetFile {
  std::string target;
  std::string staged;
  std::string undo;
};

// The folder a journal's names are relative to.
std::string JournalFolder(const std::string& journalPath);
// The entry's files, from the journal's folder.
SetFile FileOf(const JournalEntry& entry, const std::string& journalFolder);

std::string FolderOf(const std::string& path);
// Removes the file when it is there; a failure names the file named, the one whose staged file or
// undo copy it is.
void RemoveIfPresent(const std::string& path, const std::string& named, FileSystem& files);

// The journal put in place in one step, so that it is never read half written.
void ReplaceJournal(const Journal& journal, const std::string& path, FileSystem& files);
void SyncFolders(const std::vector<SetFile>& set, const std::string& journalPath,
                 FileSystem& files);

// Every target as it was, then no staged file, copy or journal.
void RollBack(JournalState state, const std::vector<SetFile>& set, const std::string& journalPath,
              FileSystem& files);
// Every staged file still there renamed over its target, then no copy or journal.
void RollForward(const std::vector<SetFile>& set, const std::string& journalPath,
                 FileSystem& files);
// The undo copies and the journal removed once every file is in.
void Finish(const std::vector<SetFile>& set, const std::string& journalPath, FileSystem& files);

}  // namespace morvane::transaction
