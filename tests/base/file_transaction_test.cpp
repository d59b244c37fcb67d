#include "base/file_transaction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "base/fault_injecting_file_system.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/resolved_path.h"
#include "base/transaction_journal.h"
#include "base/transaction_recovery.h"
#include "file_faults.h"
#include "temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::FileSnapshot;
using test::Killed;
using test::ReadBytes;
using test::Snapshot;
using test::TempDir;

// Recovery may act on every file of the set.
std::set<std::string> EveryTarget(const std::vector<std::string>& targets) {
  std::set<std::string> resolved;
  for (const std::string& target : targets) resolved.insert(ResolvedPath(target));
  return resolved;
}

RecoveryResult Recover(const std::string& journal) {
  return RecoverFiles(journal, SystemFileSystem(), EveryTarget);
}

// A script with an older backup, a header, a strip and a variant the set creates.
struct TransactionSet {
  TempDir project;
  TempDir temp;
  std::string script = project.Write("app.rc", "old script");
  std::string header = project.Write("resource.h", "old header");
  std::string journal = JournalPathFor(script);
  std::string strip;
  std::vector<PendingFile> files;
  FileSnapshot before;

  TransactionSet() {
    project.Write("app.rc.old", "older script");
    CreateFolder(project.File("res"));
    strip = project.Write("res/strip.bmp", "old strip");
    files = {{script, "", temp.Write("tmp_res.txt", "new script"), true},
             {header, "new header", "", true},
             {strip, "new strip", "", true},
             {project.File("res/strip_TC.bmp"), "new variant", "", true}};
    before = Snapshot(project.Path());
  }

  static FileSnapshot After() {
    return {{"app.rc", "new script"},           {"app.rc.old", "old script"},
            {"resource.h", "new header"},       {"resource.h.old", "old header"},
            {"res/strip.bmp", "new strip"},     {"res/strip.bmp.old", "old strip"},
            {"res/strip_TC.bmp", "new variant"}};
  }

  std::optional<CommitFailure> Commit(FileSystem& fs = SystemFileSystem()) {
    return CommitFiles(files, journal, fs);
  }
};

struct Transaction : TransactionSet, testing::Test {};

TEST_F(Transaction, PutsEveryFileInPlaceWithItsBackupAndLeavesNothingElse) {
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(script, mode);
  ASSERT_EQ(Commit(), std::nullopt);
  EXPECT_EQ(Snapshot(project.Path()), After()) << "no staged file, copy or journal is left";
  EXPECT_EQ(fs::status(script).permissions(), mode);
  EXPECT_EQ(fs::status(script + ".old").permissions(), mode);
  EXPECT_EQ(Recover(journal).outcome, RecoveryOutcome::NothingFound);
}

// The system's files where every link fails with the given error.
class LinkFailing : public test::UnsyncedFiles {
 public:
  explicit LinkFailing(std::errc error) : m_error(error) {}
  std::error_code Link(const std::string&, const std::string&) override {
    return std::make_error_code(m_error);
  }

 private:
  std::errc m_error;
};

// A file system that keeps no links gets copies, with the same files and permissions; a link that
// fails for another reason fails the set.
TEST_F(Transaction, CopiesWhereTheFileSystemKeepsNoLinks) {
  const std::pair<std::errc, bool> cases[] = {
      {std::errc::cross_device_link, true},
      {std::errc::operation_not_permitted, true},
      {std::errc::operation_not_supported, true},
      {std::errc::too_many_links, true},
      {std::errc::function_not_supported, true},
      {std::errc::no_space_on_device, false},
      {std::errc::io_error, false},
  };
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
  for (const auto& [error, copied] : cases) {
    TransactionSet t;
    fs::permissions(t.script, mode);
    LinkFailing files(error);
    const auto failure = t.Commit(files);
    const std::string what = std::make_error_code(error).message();
    if (!copied) {
      ASSERT_TRUE(failure) << what;
      EXPECT_EQ(Snapshot(t.project.Path()), t.before) << what;
      continue;
    }
    ASSERT_EQ(failure, std::nullopt) << what;
    EXPECT_EQ(Snapshot(t.project.Path()), After()) << what;
    EXPECT_EQ(fs::status(t.script + ".old").permissions(), mode) << what;
  }
}

// The old bytes are kept under other names, linked, not copied: the only files written are the
// new bytes and the journal; and each file is read once, for the journal's digests.
TEST_F(Transaction, CopiesNoProjectFileItCanLink) {
  test::UnsyncedFiles inner;
  FaultInjectingFileSystem counting(inner, 0, test::UsualError);
  ASSERT_EQ(Commit(counting), std::nullopt);
  std::multiset<std::string> read, written;
  for (const FileStep& step : counting.Taken()) {
    if (step.operation == FileOperation::Read) read.insert(step.path);
    if (step.operation == FileOperation::Write) written.insert(step.path);
  }
  EXPECT_EQ(read, (std::multiset<std::string>{files[0].sourcePath, script, script + ".old", header,
                                              strip}));
  EXPECT_EQ(written,
            (std::multiset<std::string>{journal, journal + ".morvane-new", script + ".morvane-new",
                                        header + ".morvane-new", strip + ".morvane-new",
                                        project.File("res/strip_TC.bmp.morvane-new")}));
  EXPECT_EQ(Snapshot(project.Path()), After());
}

// A backup linked to a file with another name would take what is later saved through that name.
TEST_F(Transaction, CopiesTheBackupOfAFileWithAnotherName) {
  const std::string otherName = temp.File("shared.rc");
  fs::create_hard_link(script, otherName);
  ASSERT_EQ(Commit(), std::nullopt);
  temp.Write("shared.rc", "saved through the other name");  // in place, as editors save
  EXPECT_EQ(ReadBytes(otherName), "saved through the other name");
  EXPECT_EQ(ReadBytes(script + ".old"), "old script");
  EXPECT_EQ(ReadBytes(script), "new script");
}

// Names left by a set whose clean-up never reached the disk are taken over.
TEST_F(Transaction, ReplacesLeftoverUndoCopies) {
  project.Write("app.rc.morvane-undo", "left over");
  project.Write("res/strip.bmp.morvane-undo", "left over");
  project.Write("app.rc.old.morvane-new", "left over");
  ASSERT_EQ(Commit(), std::nullopt);
  EXPECT_EQ(Snapshot(project.Path()), After());
}

#ifndef _WIN32
// A project that came with links at the names the set stages under: each link is replaced, and
// what it leads to is never written.
TEST_F(Transaction, LinksAtItsOwnNamesAreReplacedNeverWrittenThrough) {
  TempDir outside;
  const std::string victim = outside.Write("victim.txt", "not the project's");
  for (const char* name : {"app.rc.morvane-new", "res/strip.bmp.morvane-new",
                           "res/strip_TC.bmp.morvane-new", "app.rc.old.morvane-new"}) {
    fs::create_symlink(victim, project.File(name));
  }
  ASSERT_EQ(Commit(), std::nullopt);
  EXPECT_EQ(ReadBytes(victim), "not the project's");
  EXPECT_EQ(Snapshot(project.Path()), After());
}
#endif

// The text names the file in the way as what it is: "Permission denied" for a folder would send
// the person looking at the file's rights.
// A file that already holds what the set would write is not touched: no new bytes, no backup.
TEST_F(Transaction, LeavesAFileThatHoldsItsBytesAlready) {
  files[1].bytes = "old header";
  const auto written = fs::last_write_time(header);
  ASSERT_EQ(Commit(), std::nullopt);
  FileSnapshot expected = After();
  expected["resource.h"] = "old header";
  expected.erase("resource.h.old");
  EXPECT_EQ(Snapshot(project.Path()), expected);
  EXPECT_EQ(fs::last_write_time(header), written);
}

TEST_F(Transaction, ChangesNothingWhenAFileCannotBeStaged) {
  struct Case {
    const char* what;
    std::function<void(TransactionSet&)> spoil;
    std::size_t file;
    bool backup;
    std::function<std::string(const TransactionSet&)> told;
  };
  const auto system = [](const std::string& path, std::errc error) -> std::string {
    return FileError(path, std::make_error_code(error)).what();
  };
  const Case cases[] = {
      {"a read-only target",
       [](TransactionSet& t) { fs::permissions(t.header, fs::perms::owner_read); }, 1, false,
       [&](const TransactionSet& t) { return system(t.header, std::errc::permission_denied); }},
      {"a missing source", [](TransactionSet& t) { fs::remove(t.files[0].sourcePath); }, 0, false,
       [&](const TransactionSet& t) {
         return system(t.files[0].sourcePath, std::errc::no_such_file_or_directory);
       }},
      {"a folder in a target's place",
       [](TransactionSet& t) { fs::create_directory(t.project.File("res/strip_TC.bmp")); }, 3,
       false,
       [](const TransactionSet& t) {
         return FolderInTheWayText(t.project.File("res/strip_TC.bmp"));
       }},
      {"no target at all", [](TransactionSet& t) { t.files[2].target.clear(); }, 2, false,
       [&](const TransactionSet&) { return system("", std::errc::invalid_argument); }},
      {"a folder in a backup's place",
       [](TransactionSet& t) { fs::create_directory(t.strip + ".old"); }, 2, true,
       [](const TransactionSet& t) { return FolderInTheWayText(t.strip + ".old"); }},
  };
  for (const Case& c : cases) {
    TransactionSet t;
    c.spoil(t);
    t.before = Snapshot(t.project.Path());
    const auto failure = t.Commit();
    ASSERT_TRUE(failure) << c.what;
    EXPECT_EQ(failure->file, c.file) << c.what;
    EXPECT_EQ(failure->backup, c.backup) << c.what;
    EXPECT_EQ(failure->text, c.told(t)) << c.what;
    EXPECT_EQ(Snapshot(t.project.Path()), t.before) << c.what;
  }
}

TEST_F(Transaction, ReplacesTheFileALinkPointsTo) {
  const std::string link = project.File("link.rc");
  fs::create_symlink(script, link);
  files = {{link, "new script", "", false}};
  ASSERT_EQ(Commit(), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(script), "new script");
}

TEST_F(Transaction, OfTwoFilesWithOneTargetWritesTheLaterOne) {
  files = {{strip, "first", "", true}, {project.File("res/../res/strip.bmp"), "second", "", true}};
  ASSERT_EQ(Commit(), std::nullopt);
  EXPECT_EQ(ReadBytes(strip), "second");
  EXPECT_EQ(ReadBytes(strip + ".old"), "old strip");
}

TEST_F(Transaction, WaitsForAnUnfinishedSetToBeRecovered) {
  project.Write("app.rc.morvane-journal", "morvane journal 1\nstate committing\nend\n");
  const auto failure = Commit();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file, std::nullopt);
  EXPECT_EQ(ReadBytes(script), "old script");
}

// Each kind of failure at each step: before the set is in, it leaves everything as it was;
// once every file is in, only the clean-up is left undone and recovery finishes it.
TEST_F(Transaction, AFailureAtAnyStepLeavesTheOldSetOrTheNewOne) {
  const std::pair<const char*, FaultInjectingFileSystem::Fault> faults[] = {
      {"the usual error of each step", test::UsualError},
      {"permission refused", test::PermissionRefused},
      {"a link across devices", test::LinkAcrossDevices}};
  for (const auto& [what, fault] : faults) {
    int failed = 0;
    bool linkFaulted = false;
    for (int step = 1;; ++step) {
      TransactionSet t;
      test::UnsyncedFiles files;
      FaultInjectingFileSystem faulty(files, step, fault);
      const auto failure = t.Commit(faulty);
      if (faulty.Steps() < step) break;
      linkFaulted |= faulty.Taken()[step - 1].operation == FileOperation::Link;
      if (failure) {
        ++failed;
        EXPECT_NE(failure->text, "") << what << ", step " << step;
        for (const char* working : {kStagedSuffix, kUndoSuffix}) {
          EXPECT_EQ(failure->text.find(working), std::string::npos)
              << what << ", step " << step << ": " << failure->text;
        }
        EXPECT_EQ(Snapshot(t.project.Path()), t.before) << what << ", step " << step;
      } else {
        EXPECT_EQ(Recover(t.journal).error, "");
        EXPECT_EQ(Snapshot(t.project.Path()), After()) << what << ", step " << step;
      }
    }
    EXPECT_GT(failed, 20) << what;
    EXPECT_TRUE(linkFaulted) << what;
  }
}

// Whether the files are the set recovery says it left: the new one when it completed it, the old
// one when it rolled it back; without a journal the kill came before it was written or after it
// was removed.
bool IsRecoveredSet(const FileSnapshot& files, RecoveryOutcome outcome,
                    const FileSnapshot& before) {
  switch (outcome) {
    case RecoveryOutcome::Completed:
      return files == TransactionSet::After();
    case RecoveryOutcome::RolledBack:
      return files == before;
    default:
      return files == before || files == TransactionSet::After();
  }
}

TEST_F(Transaction, AKillAtAnyStepLeavesWholeFilesThatRecoveryMakesOneSet) {
  bool completed = false, rolledBack = false;
  for (int step = 1;; ++step) {
    TransactionSet t;
    test::UnsyncedFiles files;
    FaultInjectingFileSystem killing(files, step, test::KillHere);
    try {
      t.Commit(killing);
      EXPECT_LT(killing.Steps(), step);
      break;
    } catch (const Killed&) {
    }
    const std::string where = "step " + std::to_string(step);
    EXPECT_EQ(test::NotWhole(Snapshot(t.project.Path()), t.before, TransactionSet::After()), "")
        << where;
    const RecoveryResult recovery = Recover(t.journal);
    EXPECT_EQ(recovery.error, "") << where;
    EXPECT_TRUE(IsRecoveredSet(Snapshot(t.project.Path()), recovery.outcome, t.before)) << where;
    completed |= recovery.outcome == RecoveryOutcome::Completed;
    rolledBack |= recovery.outcome == RecoveryOutcome::RolledBack;
  }
  EXPECT_TRUE(completed && rolledBack) << "kills fall on both sides of the commit";
}

// The number of the first step that renames a staged file over a project file; 0 when none does.
int FirstRenameStep() {
  TransactionSet t;
  test::UnsyncedFiles files;
  FaultInjectingFileSystem counting(files, 0, test::UsualError);
  t.Commit(counting);
  for (const FileStep& step : counting.Taken()) {
    if (step.operation == FileOperation::Rename && step.path != t.journal) return step.number;
  }
  return 0;
}

// A rename that fails starts a rollback; a kill during it leaves a set recovery still makes whole.
TEST_F(Transaction, AKillWhileRollingBackIsRecoveredToOneSet) {
  const int firstRename = FirstRenameStep();
  ASSERT_GT(firstRename, 0);
  const int failingStep = firstRename + 2;  // the third: two files are in when it fails
  bool rolledBack = false;
  for (int kill = failingStep;; ++kill) {
    TransactionSet t;
    test::UnsyncedFiles files;
    FaultInjectingFileSystem killing(files, kill, test::KillHere);
    FaultInjectingFileSystem faulty(killing, failingStep, test::UsualError);
    try {
      ASSERT_TRUE(t.Commit(faulty)) << "the third rename fails";
      EXPECT_EQ(Snapshot(t.project.Path()), t.before);
      break;
    } catch (const Killed&) {
    }
    const std::string where = "rollback step " + std::to_string(kill);
    EXPECT_EQ(test::NotWhole(Snapshot(t.project.Path()), t.before, TransactionSet::After()), "")
        << where;
    const RecoveryResult recovery = Recover(t.journal);
    EXPECT_EQ(recovery.error, "") << where;
    EXPECT_TRUE(IsRecoveredSet(Snapshot(t.project.Path()), recovery.outcome, t.before)) << where;
    rolledBack |= recovery.outcome == RecoveryOutcome::RolledBack;
  }
  EXPECT_TRUE(rolledBack);
}

}  // namespace
}  // namespace morvane
