// The command line refuses what would damage the project, before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "cli_project.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::CliProject;
using test::ReadBytes;
using test::RunTool;
using test::Snapshot;
using test::TempDir;

TEST(CliSafety, IdsSymbolsAndSizesBeyondTheRulesAreUsageErrors) {
  CliProject project;
  const auto before = Snapshot(project);
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"generate", project.script, "--new", "../../x", "--size", "16x15"},
        {"generate", project.script, "--new", "9TOOLS", "--size", "16x15"},
        {"generate", project.script, "--new", std::string(65, 'T'), "--size", "16x15"},
        {"generate", project.script, "IDR_MAINFRAME", "--set-id", "0", "ID-RED"},
        {"generate", project.script, "IDR_MAINFRAME", "--set-id", "0", "file:///tmp/a.png"},
        {"generate", project.script, "--new", "IDR_X", "--size", "0x15"},
        {"generate", project.script, "--new", "IDR_X", "--size", "16x257"},
        {"generate", project.script, "--new", "IDR_X", "--size", "20000x20000"}}) {
    const auto run = RunTool(words);
    EXPECT_EQ(run.status, 2) << words[3] << " " << words.back();
    EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
    EXPECT_EQ(Snapshot(project), before);
  }
  EXPECT_EQ(RunTool({"generate", project.script, "--new", std::string(64, 'T'), "--size", "256x1"})
                .status,
            0);
}

TEST(CliSafety, ANewToolbarTakesNoIdAndNoFileThatExists) {
  CliProject project;
  const auto before = Snapshot(project);
  const auto duplicate =
      RunTool({"generate", project.script, "--new", "IDR_MAINFRAME", "--size", "16x15"});
  EXPECT_EQ(duplicate.status, 1);
  EXPECT_NE(duplicate.err.find("error: The script already has a toolbar IDR_MAINFRAME."),
            std::string::npos)
      << duplicate.err;
  EXPECT_EQ(Snapshot(project), before);

  const std::string taken = project.dir.File("res/idr_extra.bmp");
  std::ofstream(taken) << "another strip";
  const std::string picture = test::SavePicture(
      test::MakeStrip(16, 15, {test::kGreen}, test::kCorner), project.dir.File("open.bmp"));
  const auto run = RunTool(
      {"generate", project.script, "--new", "IDR_EXTRA", "--size", "16x15", "--add", picture});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(taken), "another strip");
  EXPECT_TRUE(fs::exists(project.dir.File("res/idr_extra_2.bmp")));
  EXPECT_NE(ReadBytes(project.script).find("\"res\\\\idr_extra_2.bmp\""), std::string::npos);
}

TEST(CliSafety, AStripOutsideTheProjectNeedsAllowOutside) {
  CliProject project;
  TempDir outside;
  fs::copy(project.dir.File("res/toolbar.bmp"), outside.File("toolbar.bmp"));
  std::string script = ReadBytes(project.script);
  const std::string line = "\"res\\\\Toolbar.bmp\"";
  script.replace(script.find(line), line.size(),
                 "\"..\\\\" + outside.Path().filename().string() + "\\\\toolbar.bmp\"");
  std::ofstream(project.script, std::ios::binary) << script;
  const auto before = Snapshot(project);
  const std::string outsideBytes = ReadBytes(outside.File("toolbar.bmp"));

  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, std::vector<std::string>{"--yes"}}) {
    std::vector<std::string> words{"generate", project.script, "IDR_MAINFRAME"};
    words.insert(words.end(), extra.begin(), extra.end());
    const auto run = RunTool(words);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("lie outside the project folder"), std::string::npos) << run.err;
    EXPECT_EQ(Snapshot(project), before);
    EXPECT_EQ(ReadBytes(outside.File("toolbar.bmp")), outsideBytes);
  }
  const auto allowed = RunTool({"generate", project.script, "IDR_MAINFRAME", "--allow-outside"});
  EXPECT_EQ(allowed.status, 0) << allowed.err;
  EXPECT_TRUE(fs::exists(outside.File("toolbar_TC.bmp")));
}

}  // namespace
}  // namespace morvane
