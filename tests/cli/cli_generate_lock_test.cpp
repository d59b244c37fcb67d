// One Generate of a script at a time, across processes.
#include <gtest/gtest.h>

#ifndef _WIN32

#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "cli_project.h"
#include "editing/generate_lock.h"
#include "file_faults.h"
#include "spawned_tool.h"

namespace morvane {
namespace {

using test::CliProject;
using test::ReadBytes;
using test::TempDir;

constexpr char kAnotherGenerate[] = "Another Generate of ";

// A run of the tool as a child process, with a data folder of the test's own.
struct Child {
  TempDir errors;
  pid_t pid = 0;
  int status = -1;
  std::string err;

  void Start(const std::vector<std::string>& words, const TempDir& data) {
    pid = test::StartTool(words, {"XDG_DATA_HOME=" + data.Folder()}, errors.File("err"));
  }
  void Wait() {
    status = test::WaitFor(pid);
    err = ReadBytes(errors.File("err"));
  }
};

// Whether the run's renamed button is in the script and its symbol in the header.
bool Applied(const CliProject& project, const std::string& symbol) {
  return std::regex_search(ReadBytes(project.script), std::regex("BUTTON\\s+" + symbol + "\\b")) &&
         !test::DefinedNumber(project.dir.File("resource.h"), symbol).empty();
}

// Two runs started together with different edits end with both edits in the project, or with
// one refused and the other whole; never a mix, never a journal left.
TEST(CliGenerateLock, TwoGeneratesAtOnceBothLandOrOneIsRefused) {
  const std::pair<const char*, const char*> edits[] = {{"0", "ID_EDIT_ALPHA"},
                                                       {"1", "ID_EDIT_BETA"}};
  for (int round = 0; round < 10; ++round) {
    CliProject project;
    TempDir data;
    Child children[2];
    for (int i = 0; i < 2; ++i) {
      children[i].Start({"generate", project.script, "IDR_MAINFRAME", "--set-id", edits[i].first,
                         edits[i].second},
                        data);
    }
    for (Child& child : children) child.Wait();
    const std::string where = "round " + std::to_string(round);
    for (int i = 0; i < 2; ++i) {
      const Child& child = children[i];
      const bool applied = Applied(project, edits[i].second);
      if (child.status == 0) {
        EXPECT_TRUE(applied) << where << ", " << edits[i].second << ": " << child.err;
      } else {
        EXPECT_EQ(child.status, 1) << where;
        EXPECT_FALSE(applied) << where << ", " << edits[i].second;
        EXPECT_NE(child.err.find(kAnotherGenerate), std::string::npos)
            << where << ": " << child.err;
        EXPECT_EQ(children[1 - i].status, 0) << where << ": one of them completes";
      }
    }
    EXPECT_FALSE(std::filesystem::exists(project.script + ".morvane-journal")) << where;
  }
}

// A Generate waits while another process holds the script's lock, and goes on once it is let go;
// held past the wait, the Generate stops with the message and changes nothing.
TEST(CliGenerateLock, AGenerateWaitsForTheLockAndStopsWhenItStaysHeld) {
  for (const bool letGo : {true, false}) {
    CliProject project;
    TempDir data;
    const test::FileSnapshot before = test::Snapshot(project.dir.Path());
    GenerateLock held =
        TakeGenerateLock(data.Folder() + "morvane", project.script, std::chrono::milliseconds(0));
    ASSERT_TRUE(held.Held());
    Child child;
    child.Start({"generate", project.script, "IDR_MAINFRAME", "--set-id", "0", "ID_EDIT_ALPHA"},
                data);
    if (letGo) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      held.lock.reset();
    }
    child.Wait();
    if (letGo) {
      EXPECT_EQ(child.status, 0) << child.err;
      EXPECT_TRUE(Applied(project, "ID_EDIT_ALPHA"));
    } else {
      EXPECT_EQ(child.status, 1);
      EXPECT_NE(child.err.find("error: " + AnotherGenerateMessage(project.script)),
                std::string::npos)
          << child.err;
      EXPECT_EQ(test::Differing(test::Snapshot(project.dir.Path()), before), "");
    }
  }
}

}  // namespace
}  // namespace morvane

#endif
