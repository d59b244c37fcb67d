#include <gtest/gtest.h>

#ifndef _WIN32

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <string>
#include <vector>

#include "cli_project.h"
#include "editing/project_merge.h"
#include "file_faults.h"
#include "picture_fixture.h"

extern char** environ;

namespace morvane {
namespace {

using test::CliProject;
using test::FileSnapshot;
using test::RunTool;
using test::Snapshot;
using test::TempDir;

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The tool started as a child process with MORVANE_FAULT_STEP=step, its output dropped; 0 when it
// could not be started.
pid_t StartKilledAt(int step, const std::vector<std::string>& words) {
  std::vector<std::string> arguments{MORVANE_CLI_PATH};
  arguments.insert(arguments.end(), words.begin(), words.end());
  std::vector<std::string> environment{"MORVANE_FAULT_STEP=" + std::to_string(step)};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!std::string(*variable).starts_with("MORVANE_FAULT_STEP=")) {
      environment.push_back(*variable);
    }
  }
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : 0;
}

// The child's exit status, or minus the signal that ended it.
int WaitFor(pid_t child) {
  int status = 0;
  if (child == 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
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

  void SetUp() override {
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

  // Every file whole after the kill; the next run on the script (toolbars, which opens it, at odd
  // steps; the same generate at even ones) finishes or undoes the set and says which. After a
  // generate the script and strips are those of the edit made once (the set was undone) or twice
  // (it was finished).
  void CheckRecovery(const KilledRun& killed) {
    const std::string where = "step " + std::to_string(killed.step);
    const std::string& script = killed.project.script;
    EXPECT_EQ(test::NotWhole(Snapshot(killed.project.dir.Path()), killed.before, m_merged), "")
        << where;
    const bool byOpen = killed.step % 2 == 1;
    TempDir again;
    const auto run = byOpen ? RunTool({"toolbars", script}) : RunTool(Words(killed.project, again));
    EXPECT_EQ(run.status, 0) << where << ": " << run.err;
    const FileSnapshot after = Snapshot(killed.project.dir.Path());
    const bool fromOld = byOpen ? after == killed.before
                                : test::ScriptAndStrips(after) == test::ScriptAndStrips(m_merged);
    const bool fromMerged = byOpen ? after == m_merged : test::ScriptAndStrips(after) == m_twice;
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

  bool m_completed = false;
  bool m_rolledBack = false;

 private:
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
