#pragma once

#include <string>

namespace morvane {

// Writes the bytes to a new file of that name and flushes them to the disk before returning, so
// that a rename that follows never exposes a half-written file. Whatever had the name before, a
// link too, is replaced, never written through: the names the program stages under may come with
// a project. Throws FileError.
void WriteFileDurably(const std::string& path, const std::string& bytes);

// Renames the file over the target in one step (a reader sees the old file or the new one,
// never neither) and waits until the rename is on the disk where the system lets a program wait
// for it. Throws FileError.
void RenameOver(const std::string& from, const std::string& to);

// Flushes what the system holds of the file to the disk. Throws FileError.
void FlushFile(const std::string& path);

// Gives the file a second name, to, once its bytes are on the disk; a file already named to is
// replaced. The names share the bytes and the permissions. Throws FileError with the system's
// code, which tells a file system that keeps no links from a failure.
void LinkDurably(const std::string& from, const std::string& to);

// Replaces the file with the bytes in one step: staged in full beside it, flushed, renamed over
// it; a failure leaves the file as it was and removes the staged copy. Throws FileError naming the
// file, also when staging failed; a folder in its place is FolderInTheWayError.
void ReplaceFileDurably(const std::string& path, const std::string& bytes);

// Flushes the folder's entries (new names, renames, removals) to the disk. Throws FileError.
void SyncFolder(const std::string& folder);

// Makes a new, empty folder in parent that no one else has made, its name starting with prefix;
// returns it with a trailing separator. Throws FileError, naming the folder it tried last, when
// none can be made.
std::string MakeUniqueFolder(const std::string& parent, const std::string& prefix);

// MakeUniqueFolder in the system's temporary folder.
std::string MakeUniqueTempFolder(const std::string& prefix);

}  // namespace morvane
