// The command line refuses what would damage the project, before anything is written.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Entry 2 of the test toolbar is a separator: it has no symbol or picture to set.
TEST(CliSafety, IdsSymbolsSizesAndEditsBeyondTheRulesAreUsageErrors) {
  CliProject project;
  TempDir outside;
  const std::string picture = test::SavePicture(
      test::MakeStrip(16, 15, {test::kGreen}, test::kCorner), outside.File("pic.bmp"));
  const auto before = Snapshot(project);
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"generate", project.script, "--new", "../../x", "--size", "16x15"},
        {"generate", project.script, "--new", "9TOOLS", "--size", "16x15"},
        {"generate", project.script, "--new", std::string(65, 'T'), "--size", "16x15"},
        {"generate", project.script, "IDR_MAINFRAME", "--set-id", "0", "ID-RED"},
        {"generate", project.script, "IDR_MAINFRAME", "--set-id", "0", "file:///tmp/a.png"},
        {"generate", project.script, "--new", "IDR_X", "--size", "0x15"},
        {"generate", project.script, "--new", "IDR_X", "--size", "16x257"},
        {"generate", project.script, "--new", "IDR_X", "--size", "20000x20000"},
        {"generate", project.script, "IDR_MAINFRAME", "--set-id", "0", "_APS_NEXT_COMMAND_VALUE"},
        {"generate", project.script, "--new", "_APS_NEXT_RESOURCE_VALUE", "--size", "16x15"},
        {"generate", project.script, "IDR_MAINFRAME", "--set-id", "2", "ID_EDIT_GREY"},
        {"generate", project.script, "IDR_MAINFRAME", "--image", "2", picture},
        {"generate", project.script, "IDR_MAINFRAME", "--replace-image", "2", picture},
        {"generate", project.script, "IDR_MAINFRAME", "--resize", "2"}}) {
    const auto run = RunTool(words);
    EXPECT_EQ(run.status, 2) << words[3] << " " << words.back();
    EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
    EXPECT_EQ(Snapshot(project), before);
  }
  EXPECT_EQ(RunTool({"generate", project.script, "--new", std::string(64, 'T'), "--size", "256x1",
                     "--add", picture, "--auto-resize"})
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

// A script or header that is a link, or a ".old" copy that is one, takes Generate's write where
// the link leads: outside the project only with --allow-outside.
TEST(CliSafety, LinksThatLeadOutOfTheProjectNeedAllowOutside) {
  for (const char* link :
       {"app.rc", "resource.h", "app.rc.old", "resource.h.old", "res/toolbar.bmp.old"}) {
    CliProject project;
    TempDir outside;
    const std::string away = outside.File("away");
    const std::string name = project.dir.File(link);
    if (fs::exists(name)) {
      fs::rename(name, away);
    } else {
      std::ofstream(away) << "a file of another project";
    }
    fs::create_symlink(away, name);
    const auto before = Snapshot(project);
    const std::string awayBytes = ReadBytes(away);

    const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME"});
    EXPECT_EQ(run.status, 1) << link;
    EXPECT_NE(run.err.find("lie outside the project folder " + project.dir.Folder() + ":\\n" +
                           name + " (a link to " + away + ")"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Snapshot(project), before) << link;
    EXPECT_EQ(ReadBytes(away), awayBytes) << link;

    const auto allowed = RunTool({"generate", project.script, "IDR_MAINFRAME", "--set-id", "0",
                                  "ID_EDIT_ROSE", "--allow-outside"});
    EXPECT_EQ(allowed.status, 0) << link << ": " << allowed.err;
    EXPECT_NE(ReadBytes(away), awayBytes) << link;
  }
}

// The variant Generate would write is a file the script gives another resource: refused, also
// where no backup would keep it, and where the script spells the name in other letters.
TEST(CliSafety, AVariantThatIsAnotherBitmapOfTheScriptIsRefused) {
  struct Case {
    std::vector<std::string> options;
    std::string file;     // the variant, which IDR_OTHER's BITMAP line names
    std::string written;  // as the line writes it
    std::string kind;
  };
  const Case cases[] = {
      {{}, "res/toolbar_TC.bmp", "res\\\\toolbar_TC.bmp", "true color"},
      {{"--no-replace"}, "res/toolbar_TC.bmp", "res\\\\toolbar_TC.bmp", "true color"},
      {{"--grayed", "--no-true-color", "--no-replace"},
       "res/toolbar_GR.bmp",
       "RES\\\\Toolbar_gr.BMP",
       "grayed"},
      {{"--hot", "--no-true-color"}, "res/toolbar_HT.bmp", "res/toolbar_HT.bmp", "\"hot\""},
  };
  for (const Case& c : cases) {
    CliProject project;
    std::ofstream(project.script, std::ios::app)
        << "\r\nIDR_OTHER               BITMAP                  \"" << c.written << "\"\r\n";
    test::SavePicture(test::MakeStrip(16, 15, {test::kBlue}, test::kCorner),
                      project.dir.File(c.file));
    const auto before = Snapshot(project);
    std::vector<std::string> words{"generate", project.script, "IDR_MAINFRAME"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    const auto run = RunTool(words);
    EXPECT_EQ(run.status, 1) << c.file;
    EXPECT_NE(
        run.err.find("error: " + project.dir.File(c.file) + " is the bitmap of IDR_OTHER, not a " +
                     c.kind + " bitmap of IDR_MAINFRAME.\\nNothing was written."),
        std::string::npos)
        << run.err;
    EXPECT_EQ(Snapshot(project), before) << c.file;
  }
}

// The tool run as a child process, stopped after a while: what it printed, then its exit status.
std::string RunStopped(const std::vector<std::string>& words) {
  std::string command = "timeout 20 " + std::string(MORVANE_CLI_PATH);
  for (const std::string& word : words) command += " '" + word + "'";
  return test::Output("(" + command + " 2>&1; echo \"exit $?\")");
}

// A FIFO would keep the tool waiting for a writer, a device fill the memory: a project file that
// is not a regular file is refused at once.
TEST(CliSafety, ProjectFilesThatAreNotRegularFilesAreRefusedAtOnce) {
  struct Case {
    std::string file;
    bool fifo;  // else a link to /dev/zero
    std::vector<std::string> options;
    std::string told;  // after the file's path
  };
  const std::string notRegular = " is not a regular file.";
  const Case cases[] = {
      {"app.rc", true, {}, notRegular},
      {"app.rc", false, {}, notRegular},
      {"resource.h", true, {}, notRegular},
      {"res/toolbar.bmp", true, {}, notRegular},
      {"res/toolbar.bmp", false, {}, notRegular},
      {"res/toolbar_TC.bmp", true, {}, notRegular},
      {"res/toolbar_GR.bmp", true, {"--grayed"}, notRegular},
      {"app.rc.morvane-journal", true, {}, "\\nNot a regular file"},
  };
  for (const Case& c : cases) {
    CliProject project;
    const std::string path = project.dir.File(c.file);
    fs::remove(path);
    if (c.fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      fs::create_symlink("/dev/zero", path);
    }
    const auto before = Snapshot(project);
    std::vector<std::string> words{"generate", project.script, "IDR_MAINFRAME"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    const std::string output = RunStopped(words);
    EXPECT_TRUE(output.ends_with("exit 1\n")) << c.file << ": " << output;
    EXPECT_NE(output.find("error: " + path + c.told), std::string::npos) << output;
    EXPECT_EQ(Snapshot(project), before) << c.file;
  }
}

}  // namespace
}  // namespace morvane
