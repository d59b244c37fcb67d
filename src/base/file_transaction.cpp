#include "base/file_transaction.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/file_error.h"
#include "base/transaction_journal.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

constexpr char kBackupSuffix[] = ".old";
constexpr char kJournalSuffix[] = ".morvane-journal";

// The pending file a step belongs to.
struct Origin {
  std::optional<std::size_t> file;
  bool backup = false;
};

struct StepFailure {
  Origin origin;
  std::string text;
};

void Check(std::error_code ec, const std::string& path, Origin origin = {}) {
  if (ec) throw StepFailure{origin, FileError(path, ec).what()};
}

template <typename Steps>
void Quietly(Steps steps) {
  try {
    steps();
  } catch (const StepFailure&) {
    // The journal stays for RecoverFiles.
  }
}

std::string FolderOf(const std::string& path) {
  return fs::path(path).parent_path().string();
}

// The file a target names, as an absolute path: a link is replaced at the file it points to.
std::string RealTarget(const std::string& target) {
  std::error_code ec;
  const fs::path path = fs::absolute(target, ec).lexically_normal();
  if (ec || !fs::is_symlink(path, ec)) return ec ? target : path.string();
  const fs::path real = fs::canonical(path, ec);
  return ec ? path.string() : real.string();
}

void RefuseUnwritable(const std::string& target, Origin origin) {
  // The journal holds a name per line.
  if (target.find_first_of("\r\n") != std::string::npos) {
    Check(std::make_error_code(std::errc::invalid_argument), target, origin);
  }
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  if (ec || !fs::exists(status)) return;
  constexpr fs::perms kWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if (fs::is_directory(status) || (status.permissions() & kWrite) == fs::perms::none) {
    Check(std::make_error_code(std::errc::permission_denied), target, origin);
  }
}

// A file of the set: what its staged file will hold, the bytes or those of a file of the project,
// and whether what it replaces is kept in an undo copy.
struct PlannedFile {
  JournalEntry entry;
  std::string bytes;
  std::string copyOf;    // when set, the staged file holds this file's bytes instead
  bool mayLink = false;  // the staged file may be a link to copyOf
  Origin origin;
};

PlannedFile Plan(const std::string& target, Origin origin, FileSystem& files) {
  RefuseUnwritable(target, origin);
  PlannedFile planned{{target, target + kStagedSuffix, ""}, "", "", false, origin};
  if (files.Exists(target)) planned.entry.undo = target + kUndoSuffix;
  return planned;
}

// A backup holds what its target holds now. A link to a target with other names would change
// when the file is saved through one of them, so only a target with one name is linked.
PlannedFile PlanBackup(const std::string& target, std::size_t file, FileSystem& files) {
  PlannedFile backup = Plan(RealTarget(target + kBackupSuffix), {file, true}, files);
  backup.copyOf = target;
  std::error_code ec;
  backup.mayLink = fs::hard_link_count(target, ec) == 1;
  return backup;
}

// Every file and backup, with the new bytes read before anything is written. A backup goes in
// before its file.
std::vector<PlannedFile> PlanAll(const std::vector<PendingFile>& files, FileSystem& fs) {
  std::vector<std::string> targets;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i].target.empty()) Check(std::make_error_code(std::errc::invalid_argument), "", {i});
    targets.push_back(RealTarget(files[i].target));
  }
  std::vector<PlannedFile> plan;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (std::find(targets.begin() + static_cast<std::ptrdiff_t>(i) + 1, targets.end(),
                  targets[i]) != targets.end()) {
      continue;
    }
    const PendingFile& file = files[i];
    PlannedFile content = Plan(targets[i], {i}, fs);
    content.bytes = file.bytes;
    if (!file.sourcePath.empty()) {
      Check(fs.Read(file.sourcePath, content.bytes), file.sourcePath, {i});
    }
    if (file.backUp && !content.entry.undo.empty()) plan.push_back(PlanBackup(targets[i], i, fs));
    plan.push_back(std::move(content));
  }
  return plan;
}

// The file under a second name, with its bytes and permissions: a link where the file system
// keeps one, else a copy.
void Duplicate(const std::string& from, const std::string& to, bool mayLink, Origin origin,
               FileSystem& files) {
  if (mayLink) {
    const std::error_code ec = files.Link(from, to);
    if (!LinksRefused(ec)) {
      Check(ec, to, origin);
      return;
    }
  }
  std::string bytes;
  Check(files.Read(from, bytes), from, origin);
  Check(files.Write(to, bytes, from), to, origin);
}

// A target is replaced by a rename, never written, so a link to it keeps what it held. A staged
// file takes the permissions of the one it replaces.
void Stage(const std::vector<PlannedFile>& plan, FileSystem& files) {
  for (const PlannedFile& file : plan) {
    const JournalEntry& entry = file.entry;
    if (!entry.undo.empty()) Duplicate(entry.target, entry.undo, true, file.origin, files);
    if (!file.copyOf.empty()) {
      Duplicate(file.copyOf, entry.staged, file.mayLink, file.origin, files);
    } else {
      Check(files.Write(entry.staged, file.bytes, entry.target), entry.staged, file.origin);
    }
  }
}

// A folder that is not there holds nothing to flush: a target's folder may be missing when
// staging failed for that reason.
void SyncFolders(const std::vector<JournalEntry>& entries, const std::string& journalPath,
                 FileSystem& files) {
  std::set<std::string> folders{FolderOf(journalPath)};
  for (const JournalEntry& entry : entries) folders.insert(FolderOf(entry.target));
  for (const std::string& folder : folders) {
    if (files.Exists(folder)) Check(files.SyncFolder(folder), folder);
  }
}

// The journal put in place in one step, so that it is never read half written.
void ReplaceJournal(const Journal& journal, const std::string& path, FileSystem& files) {
  const std::string staged = path + kStagedSuffix;
  Check(files.Write(staged, FormatJournal(journal), ""), staged);
  Check(files.Rename(staged, path), path);
  Check(files.SyncFolder(FolderOf(path)), FolderOf(path));
}

void RemoveIfPresent(const std::string& path, FileSystem& files) {
  if (files.Exists(path)) Check(files.Remove(path), path);
}

void RemoveJournal(const std::string& path, FileSystem& files) {
  RemoveIfPresent(path + kStagedSuffix, files);
  RemoveIfPresent(path, files);
  Check(files.SyncFolder(FolderOf(path)), FolderOf(path));
}

// A target whose staged file is gone was renamed in: it gets back the copy of what it replaced,
// or goes when it was new. A missing copy was put back already.
void PutBack(const JournalEntry& entry, FileSystem& files) {
  if (entry.undo.empty()) {
    RemoveIfPresent(entry.target, files);
  } else if (files.Exists(entry.undo)) {
    Check(files.Rename(entry.undo, entry.target), entry.target);
  }
}

// Every target as it was, then no staged file, copy or journal. While staging no target has
// been replaced yet.
void RollBack(const Journal& journal, const std::string& path, FileSystem& files) {
  for (auto entry = journal.entries.rbegin(); entry != journal.entries.rend(); ++entry) {
    if (files.Exists(entry->staged)) {
      Check(files.Remove(entry->staged), entry->staged);
    } else if (journal.state != JournalState::Staging) {
      PutBack(*entry, files);
    }
    if (!entry->undo.empty()) RemoveIfPresent(entry->undo, files);
  }
  SyncFolders(journal.entries, path, files);
  RemoveJournal(path, files);
}

void Finish(const std::vector<JournalEntry>& entries, const std::string& path, FileSystem& files) {
  for (const JournalEntry& entry : entries) {
    if (!entry.undo.empty()) RemoveIfPresent(entry.undo, files);
  }
  RemoveJournal(path, files);
}

void RollForward(const Journal& journal, const std::string& path, FileSystem& files) {
  for (const JournalEntry& entry : journal.entries) {
    if (files.Exists(entry.staged)) Check(files.Rename(entry.staged, entry.target), entry.target);
  }
  SyncFolders(journal.entries, path, files);
  Finish(journal.entries, path, files);
}

// Every file staged beside its target and the journal saying the set may go in; no target has
// changed yet.
void StageSet(const std::vector<PlannedFile>& plan, const Journal& journal, const std::string& path,
              FileSystem& fs) {
  Check(fs.Write(path, FormatJournal(journal), ""), path);
  Check(fs.SyncFolder(FolderOf(path)), FolderOf(path));
  Stage(plan, fs);
  SyncFolders(journal.entries, path, fs);
  ReplaceJournal(Journal{JournalState::Committing, journal.entries}, path, fs);
}

void RenameSet(const std::vector<PlannedFile>& plan, const Journal& journal,
               const std::string& path, FileSystem& fs) {
  for (const PlannedFile& file : plan) {
    Check(fs.Rename(file.entry.staged, file.entry.target), file.entry.target, file.origin);
  }
  SyncFolders(journal.entries, path, fs);
}

// After a failed rename. Unless the journal first says the set is going back out, a stop half way
// through would be completed by recovery over the files already put back.
void TakeBackOut(Journal journal, const std::string& path, FileSystem& fs) {
  journal.state = JournalState::RollingBack;
  Quietly([&] {
    ReplaceJournal(journal, path, fs);
    RollBack(journal, path, fs);
  });
}

CommitFailure Failed(const StepFailure& failure) {
  return CommitFailure{failure.origin.file, failure.origin.backup, failure.text};
}

}  // namespace

std::string JournalPathFor(const std::string& path) {
  return path + kJournalSuffix;
}

std::optional<CommitFailure> CommitFiles(const std::vector<PendingFile>& files,
                                         const std::string& journalPath, FileSystem& fs) {
  Journal journal;
  std::vector<PlannedFile> plan;
  try {
    // An unfinished set must be recovered first: its journal is all that knows it.
    if (fs.Exists(journalPath)) Check(std::make_error_code(std::errc::file_exists), journalPath);
    plan = PlanAll(files, fs);
  } catch (const StepFailure& failure) {
    return Failed(failure);
  }
  if (plan.empty()) return std::nullopt;
  for (const PlannedFile& file : plan) journal.entries.push_back(file.entry);
  try {
    StageSet(plan, journal, journalPath, fs);
  } catch (const StepFailure& failure) {
    Quietly([&] { RollBack(journal, journalPath, fs); });
    return Failed(failure);
  }
  try {
    RenameSet(plan, journal, journalPath, fs);
  } catch (const StepFailure& failure) {
    TakeBackOut(journal, journalPath, fs);
    return Failed(failure);
  }
  Quietly([&] { Finish(journal.entries, journalPath, fs); });
  return std::nullopt;
}

RecoveryResult RecoverFiles(const std::string& journalPath, FileSystem& fs) {
  if (!fs.Exists(journalPath)) return {};
  std::string text;
  RecoveryResult result{RecoveryOutcome::RolledBack, ""};
  try {
    Check(fs.Read(journalPath, text), journalPath);
    const Journal journal = ParseJournal(text);
    if (journal.state == JournalState::Committing) {
      result.outcome = RecoveryOutcome::Completed;
      RollForward(journal, journalPath, fs);
    } else {
      RollBack(journal, journalPath, fs);
    }
  } catch (const StepFailure& failure) {
    result.error = failure.text;
  }
  return result;
}

}  // namespace morvane
