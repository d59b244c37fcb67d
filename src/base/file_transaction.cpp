#include "base/file_transaction.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "base/file_error.h"
#include "base/transaction_steps.h"

namespace fs = std::filesystem;

namespace morvane {

using transaction::Check;
using transaction::FolderOf;
using transaction::Origin;
using transaction::Quietly;
using transaction::SetFile;
using transaction::StepFailure;

namespace {

constexpr char kBackupSuffix[] = ".old";
constexpr char kJournalSuffix[] = ".morvane-journal";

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
  if (fs::is_directory(status)) throw StepFailure{origin, FolderInTheWayText(target)};
  constexpr fs::perms kWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & kWrite) == fs::perms::none) {
    Check(std::make_error_code(std::errc::permission_denied), target, origin);
  }
}

// The journal names a target from its own folder, so that a copy of the project recovers in the
// copy.
std::string RelativeName(const std::string& target, const std::string& journalFolder) {
  const fs::path relative = fs::path(target).lexically_relative(journalFolder);
  return relative.empty() ? target : relative.generic_string();
}

// The digests of the project files the set keeps under other names, each file read once.
class ExistingDigests {
 public:
  explicit ExistingDigests(FileSystem& files) : m_files(files) {}
  const FileDigest& Of(const std::string& path, Origin origin) {
    auto it = m_digests.find(path);
    if (it == m_digests.end()) {
      std::string bytes;
      Check(m_files.Read(path, bytes), path, origin);
      it = m_digests.emplace(path, DigestOf(bytes)).first;
    }
    return it->second;
  }

 private:
  FileSystem& m_files;
  std::map<std::string, FileDigest> m_digests;
};

// A file of the set: what its staged file will hold, the bytes or those of a file of the project,
// and whether what it replaces is kept in an undo copy.
struct PlannedFile {
  SetFile file;
  JournalEntry entry;
  std::string bytes;
  std::string copyOf;    // when set, the staged file holds this file's bytes instead
  bool mayLink = false;  // the staged file may be a link to copyOf
  Origin origin;
};

// What the set needs to plan its files: the journal's folder, the files and their digests.
struct Planning {
  std::string journalFolder;
  FileSystem& files;
  ExistingDigests digests{files};
};

PlannedFile Plan(const std::string& target, Origin origin, Planning& planning) {
  RefuseUnwritable(target, origin);
  PlannedFile planned{{target, target + kStagedSuffix, ""}, {}, "", "", false, origin};
  planned.entry.target = RelativeName(target, planning.journalFolder);
  if (planning.files.Exists(target)) {
    planned.file.undo = target + kUndoSuffix;
    planned.entry.undo = planning.digests.Of(target, origin);
  }
  return planned;
}

// A backup holds what its target holds now. A link to a target with other names would change
// when the file is saved through one of them, so only a target with one name is linked.
PlannedFile PlanBackup(const std::string& target, std::size_t file, Planning& planning) {
  PlannedFile backup = Plan(RealTarget(target + kBackupSuffix), {file, true}, planning);
  backup.copyOf = target;
  backup.entry.staged = planning.digests.Of(target, backup.origin);
  std::error_code ec;
  backup.mayLink = fs::hard_link_count(target, ec) == 1;
  return backup;
}

PlannedFile PlanContent(const PendingFile& file, const std::string& target, std::size_t i,
                        Planning& planning) {
  PlannedFile content = Plan(target, {i}, planning);
  content.bytes = file.bytes;
  if (!file.sourcePath.empty()) {
    Check(planning.files.Read(file.sourcePath, content.bytes), file.sourcePath, {i});
  }
  content.entry.staged = DigestOf(content.bytes);
  return content;
}

// Every file and backup, with the new bytes read before anything is written. A backup goes in
// before its file.
std::vector<PlannedFile> PlanAll(const std::vector<PendingFile>& files, Planning& planning) {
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
    PlannedFile content = PlanContent(files[i], targets[i], i, planning);
    // A target that holds these very bytes is left alone, without a backup: nothing changes.
    if (content.entry.undo == content.entry.staged) continue;
    if (files[i].backUp && content.entry.undo) plan.push_back(PlanBackup(targets[i], i, planning));
    plan.push_back(std::move(content));
  }
  return plan;
}

// The file under a second name, to (a working name of the planned file's), with its bytes and
// permissions: a link where the file system keeps one, else a copy.
void Duplicate(const std::string& from, const std::string& to, bool mayLink,
               const PlannedFile& planned, FileSystem& files) {
  if (mayLink) {
    const std::error_code ec = files.Link(from, to);
    if (!LinksRefused(ec)) {
      Check(ec, planned.file.target, planned.origin);
      return;
    }
  }
  std::string bytes;
  Check(files.Read(from, bytes), from, planned.origin);
  Check(files.Write(to, bytes, from), planned.file.target, planned.origin);
}

// A target is replaced by a rename, never written, so a link to it keeps what it held. A staged
// file takes the permissions of the one it replaces.
void Stage(const std::vector<PlannedFile>& plan, FileSystem& files) {
  for (const PlannedFile& planned : plan) {
    const SetFile& file = planned.file;
    if (!file.undo.empty()) Duplicate(file.target, file.undo, true, planned, files);
    if (!planned.copyOf.empty()) {
      Duplicate(planned.copyOf, file.staged, planned.mayLink, planned, files);
    } else {
      Check(files.Write(file.staged, planned.bytes, file.target), file.target, planned.origin);
    }
  }
}

// Every file staged beside its target and the journal saying the set may go in; no target has
// changed yet.
void StageSet(const std::vector<PlannedFile>& plan, const std::vector<SetFile>& set,
              const Journal& journal, const std::string& path, FileSystem& fs) {
  Check(fs.Write(path, FormatJournal(journal), ""), path);
  Check(fs.SyncFolder(FolderOf(path)), FolderOf(path));
  Stage(plan, fs);
  transaction::SyncFolders(set, path, fs);
  transaction::ReplaceJournal(Journal{JournalState::Committing, journal.entries}, path, fs);
}

void RenameSet(const std::vector<PlannedFile>& plan, const std::vector<SetFile>& set,
               const std::string& path, FileSystem& fs) {
  for (const PlannedFile& planned : plan) {
    Check(fs.Rename(planned.file.staged, planned.file.target), planned.file.target, planned.origin);
  }
  transaction::SyncFolders(set, path, fs);
}

// After a failed rename. Unless the journal first says the set is going back out, a stop half way
// through would be completed by recovery over the files already put back.
void TakeBackOut(Journal journal, const std::vector<SetFile>& set, const std::string& path,
                 FileSystem& fs) {
  journal.state = JournalState::RollingBack;
  Quietly([&] {
    transaction::ReplaceJournal(journal, path, fs);
    transaction::RollBack(journal.state, set, path, fs);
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
  std::vector<PlannedFile> plan;
  try {
    // An unfinished set must be recovered first: its journal is all that knows it.
    if (fs.Exists(journalPath)) Check(std::make_error_code(std::errc::file_exists), journalPath);
    Planning planning{transaction::JournalFolder(journalPath), fs};
    plan = PlanAll(files, planning);
  } catch (const StepFailure& failure) {
    return Failed(failure);
  }
  if (plan.empty()) return std::nullopt;
  Journal journal;
  std::vector<SetFile> set;
  for (const PlannedFile& planned : plan) {
    journal.entries.push_back(planned.entry);
    set.push_back(planned.file);
  }
  try {
    StageSet(plan, set, journal, journalPath, fs);
  } catch (const StepFailure& failure) {
    Quietly([&] { transaction::RollBack(journal.state, set, journalPath, fs); });
    return Failed(failure);
  }
  try {
    RenameSet(plan, set, journalPath, fs);
  } catch (const StepFailure& failure) {
    TakeBackOut(journal, set, journalPath, fs);
    return Failed(failure);
  }
  Quietly([&] { transaction::Finish(set, journalPath, fs); });
  return std::nullopt;
}

}  // namespace morvane
