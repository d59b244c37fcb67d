#include <gtest/gtest.h>

#ifndef _WIN32

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/data_folder.h"
#include "cli_project.h"
#include "editing/generate_lock.h"
#include "editing/project_merge.h"
#include "file_faults.h"
#include "picture_fixture.h"
#include "spawned_tool.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::CliProject;
using test::FileSnapshot;
using test::RunTool;
using test::Snapshot;
using test::TempDir;
using test::WaitFor;

// The tool started as a child process with MORVANE_FAULT_STEP=step, its output dropped; 0 when it
// could not be started.
pid_t StartKilledAt(int step, const std::vector<std::string>& words) {
  return test::StartTool(words, {"MORVANE_FAULT_STEP=" + std::to_string(step)});
}

// One killed run: its own copy of the project and temp folder.
struct KilledRun {
  CliProject project;
  TempDir temp;
  FileSnapshot before = Snapshot(project.dir.Path());
  pid_t child = 0;
  int step = 0;
};

// Runs that many at a time keep the test short.
constexpr int kRunsAtOnce = 8;

std::string OneLine(std::string text) {
  for (std::string::size_type at; (at = text.find('\n')) != std::string::npos;) {
    text.replace(at, 1, "\\n");
  }
  return text;
}

// The edit every run makes: a button added, the first one renamed, a greyed strip.
class KillTest : public testing::Test {
 protected:
  std::vector<std::string> Words(const CliProject& project, const TempDir& temp) const {
    return {"generate", project.script, "IDR_MAINFRAME", "--add",  m_picture,    "--set-id",
            "0",        "ID_EDIT_ROSE", "--grayed",      "--temp", temp.Folder()};
  }

  // The runs, killed or not, lock in a data folder of the test's own.
  void SetUp() override {
    if (const char* old = std::getenv("XDG_DATA_HOME")) m_oldDataHome = old;
    setenv("XDG_DATA_HOME", m_data.Folder().c_str(), 1);
    CliProject project;
    TempDir temp, second;
    ASSERT_EQ(RunTool(Words(project, temp)).status, 0);
    m_merged = Snapshot(project.dir.Path());
    ASSERT_EQ(RunTool(Words(project, second)).status, 0);
    m_twice = test::ScriptAndStrips(Snapshot(project.dir.Path()));
  }

  // Kills the tool at kRunsAtOnce steps from first, each run on its own project. The runs the
  // transaction did not reach (they ended normally) are left out.
  std::vector<std::unique_ptr<KilledRun>> KillFrom(int first) {
    std::vector<std::unique_ptr<KilledRun>> runs;
    for (int step = first; step < first + kRunsAtOnce; ++step) {
      runs.push_back(std::make_unique<KilledRun>());
      runs.back()->child = StartKilledAt(step, Words(runs.back()->project, runs.back()->temp));
    }
    std::vector<std::unique_ptr<KilledRun>> killed;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const int status = WaitFor(runs[i]->child);
      if (status == 0) continue;
      EXPECT_EQ(status, -SIGKILL) << "step " << first + i;
      runs[i]->step = first + static_cast<int>(i);
      killed.push_back(std::move(runs[i]));
    }
    return killed;
  }

  // Every file whole after the kill, the killed run's lock left behind; a copy of the project
  // recovers on its own; the next run on the script (recover at odd steps, the same generate at
  // even ones) is not held up by the lock, finishes or undoes the set and says which. After a
  // generate the script and strips are those of the edit made once (the set was undone) or twice
  // (it was finished).
  void CheckRecovery(const KilledRun& killed) {
    const std::string where = "step " + std::to_string(killed.step);
    const std::string& script = killed.project.script;
    const FileSnapshot left = Snapshot(killed.project.dir.Path());
    EXPECT_EQ(test::NotWhole(left, killed.before, m_merged), "") << where;
    CheckCopyRecovers(killed, left, where);
    EXPECT_TRUE(fs::exists(GenerateLockPath(DataFolder(), script))) << where;
    const bool byRecover = killed.step % 2 == 1;
    TempDir again;
    const auto run =
        byRecover ? RunTool({"recover", script}) : RunTool(Words(killed.project, again));
    EXPECT_EQ(run.status, 0) << where << ": " << run.err;
    EXPECT_FALSE(fs::exists(GenerateLockPath(DataFolder(), script))) << where;
    const FileSnapshot after = Snapshot(killed.project.dir.Path());
    const bool fromOld = byRecover
                             ? after == killed.before
                             : test::ScriptAndStrips(after) == test::ScriptAndStrips(m_merged);
    const bool fromMerged = byRecover ? after == m_merged : test::ScriptAndStrips(after) == m_twice;
    if (run.err.find(OneLine(kGenerateCompletedMessage)) != std::string::npos) {
      m_completed = true;
      EXPECT_TRUE(fromMerged) << where;
    } else if (run.err.find(OneLine(kGenerateRolledBackMessage)) != std::string::npos) {
      m_rolledBack = true;
      EXPECT_TRUE(fromOld) << where;
    } else {
      EXPECT_TRUE(fromOld || fromMerged) << where << ": " << run.err;
    }
  }

  // The project copied elsewhere as the kill left it is recovered in the copy, to one whole set
  // without working files, and the original stays byte for byte as the kill left it.
  void CheckCopyRecovers(const KilledRun& killed, const FileSnapshot& left,
                         const std::string& where) {
    TempDir copy;
    fs::copy(killed.project.dir.Path(), copy.Path(), fs::copy_options::recursive);
    const auto run = RunTool({"recover", copy.File("app.rc")});
    EXPECT_EQ(run.status, 0) << where << ": " << run.err;
    const FileSnapshot recovered = Snapshot(copy.Path());
    EXPECT_TRUE(recovered == killed.before || recovered == m_merged)
        << where << ": " << test::Differing(recovered, m_merged);
    EXPECT_EQ(test::Differing(Snapshot(killed.project.dir.Path()), left), "") << where;
  }

  void TearDown() override {
    if (m_oldDataHome) {
      setenv("XDG_DATA_HOME", m_oldDataHome->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }

  bool m_completed = false;
  bool m_rolledBack = false;

 private:
  TempDir m_data;
  std::optional<std::string> m_oldDataHome;
  TempDir m_outside;
  std::string m_picture = test::SavePicture(test::MakeStrip(16, 15, {test::kGreen}, test::kCorner),
                                            m_outside.File("pic.bmp"));
  FileSnapshot m_merged;
  FileSnapshot m_twice;
};

// The tool is killed at each numbered step of Generate's transaction.
TEST_F(KillTest, AKilledGenerateLeavesWholeFilesAndTheNextRunRecoversThem) {
  for (int first = 1;; first += kRunsAtOnce) {
    const auto killed = KillFrom(first);
    for (const auto& run : killed) CheckRecovery(*run);
    if (killed.size() < static_cast<std::size_t>(kRunsAtOnce)) break;
  }
  EXPECT_TRUE(m_completed && m_rolledBack) << "kills fall on both sides of the commit";
}

}  // namespace
}  // namespace morvane

#endif
