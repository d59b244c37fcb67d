#include "base/transaction_steps.h"

#include <filesystem>
#include <set>

#include "base/file_error.h"

namespace fs = std::filesystem;

namespace morvane::transaction {

namespace {

void RemoveJournal(const std::string& path, FileSystem& files) {
  RemoveIfPresent(path + kStagedSuffix, path, files);
  RemoveIfPresent(path, path, files);
  Check(files.SyncFolder(FolderOf(path)), FolderOf(path));
}

// A target whose staged file is gone was renamed in: it gets back the copy of what it replaced,
// or goes when it was new. A missing copy was put back already.
void PutBack(const SetFile& file, FileSystem& files) {
  if (file.undo.empty()) {
    RemoveIfPresent(file.target, file.target, files);
  } else if (files.Exists(file.undo)) {
    Check(files.Rename(file.undo, file.target), file.target);
  }
}

}  // namespace

void Check(std::error_code ec, const std::string& path, Origin origin) {
  if (ec) throw StepFailure{origin, FileError(path, ec).what()};
}

std::string JournalFolder(const std::string& journalPath) {
  std::error_code ec;
  return fs::absolute(journalPath, ec).lexically_normal().parent_path().string();
}

SetFile FileOf(const JournalEntry& entry, const std::string& journalFolder) {
  const std::string target = (fs::path(journalFolder) / entry.target).lexically_normal().string();
  return {target, target + kStagedSuffix, entry.undo ? target + kUndoSuffix : ""};
}

std::string FolderOf(const std::string& path) {
  return fs::path(path).parent_path().string();
}

void RemoveIfPresent(const std::string& path, const std::string& named, FileSystem& files) {
  if (files.Exists(path)) Check(files.Remove(path), named);
}

void ReplaceJournal(const Journal& journal, const std::string& path, FileSystem& files) {
  const std::string staged = path + kStagedSuffix;
  Check(files.Write(staged, FormatJournal(journal), ""), path);
  Check(files.Rename(staged, path), path);
  Check(files.SyncFolder(FolderOf(path)), FolderOf(path));
}

// A folder that is not there holds nothing to flush: a target's folder may be missing when
// staging failed for that reason.
void SyncFolders(const std::vector<SetFile>& set, const std::string& journalPath,
                 FileSystem& files) {
  std::set<std::string> folders{FolderOf(journalPath)};
  for (const SetFile& file : set) folders.insert(FolderOf(file.target));
  for (const std::string& folder : folders) {
    if (files.Exists(folder)) Check(files.SyncFolder(folder), folder);
  }
}

// While staging no target has been replaced yet.
void RollBack(JournalState state, const std::vector<SetFile>& set, const std::string& journalPath,
              FileSystem& files) {
  for (auto file = set.rbegin(); file != set.rend(); ++file) {
    if (files.Exists(file->staged)) {
      Check(files.Remove(file->staged), file->target);
    } else if (state != JournalState::Staging) {
      PutBack(*file, files);
    }
    if (!file->undo.empty()) RemoveIfPresent(file->undo, file->target, files);
  }
  SyncFolders(set, journalPath, files);
  RemoveJournal(journalPath, files);
}

void Finish(const std::vector<SetFile>& set, const std::string& journalPath, FileSystem& files) {
  for (const SetFile& file : set) {
    if (!file.undo.empty()) RemoveIfPresent(file.undo, file.target, files);
  }
  RemoveJournal(journalPath, files);
}

void RollForward(const std::vector<SetFile>& set, const std::string& journalPath,
                 FileSystem& files) {
  for (const SetFile& file : set) {
    if (files.Exists(file.staged)) Check(files.Rename(file.staged, file.target), file.target);
  }
  SyncFolders(set, journalPath, files);
  Finish(set, journalPath, files);
}

}  // namespace morvane::transaction
