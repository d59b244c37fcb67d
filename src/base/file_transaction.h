#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace morvane {

// One file a transaction puts in place: the bytes it will hold, or those of a file made elsewhere.
struct PendingFile {
  std::string target;
  std::string bytes;
  std::string sourcePath;  // when set, the target takes this file's bytes instead of bytes
  bool backUp = false;     // an existing target's bytes are kept as target + ".old"
};

// What stopped a transaction.
struct CommitFailure {
  std::optional<std::size_t> file;  // the pending file whose step failed; none for the journal
                                    // or a folder
  bool backup = false;              // the step was that file's backup
  std::string text;                 // the system's text, with the file's name
};

// Where the journal of a transaction is kept beside the given file.
std::string JournalPathFor(const std::string& path);

// Puts every file in place, or none. Each file's bytes and each backup are first staged in full
// beside their targets and flushed, with an undo copy of every file they replace (a second name
// of it where the file system keeps links, as is the backup of a file with one name); a journal
// names them all, from its own folder, with the size and SHA-256 of each staged file and copy;
// then the staged files are renamed over their targets, the folders synced, and the copies and
// the journal removed. A failure while staging removes what was staged; a failed rename or sync
// puts back what the files already renamed replaced. Stopped at any moment, it leaves every file
// whole, and RecoverFiles finishes or undoes the set. A target that is read-only or a folder is
// refused; a link is replaced at the file it points to; of two files with one target the later
// one is written. A file whose target already holds its bytes is not written, nor backed up;
// nothing is done when every file is so.
std::optional<CommitFailure> CommitFiles(const std::vector<PendingFile>& files,
                                         const std::string& journalPath, FileSystem& fs);

}  // namespace morvane
