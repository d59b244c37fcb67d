#include <gtest/gtest.h>

#include "base/paths.h"
#include "build_settings.h"
#include "cli_project.h"
#include "imagekit/picture_loading.h"

namespace morvane {
namespace {

using test::CliProject;
using test::RunTool;

TEST(CliToolbars, ListsTheScriptsToolbars) {
  CliProject project;
  const auto run = RunTool({"toolbars", project.script});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "IDR_MAINFRAME\n");
  EXPECT_EQ(RunTool({"toolbars", project.dir.File("absent.rc")}).status, 1);
}

TEST(CliShow, PrintsSizeBitmapAndEntries) {
  CliProject project;
  const auto run = RunTool({"show", project.script, "IDR_MAINFRAME"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "size 16 15\nbitmap IDR_MAINFRAME " + project.dir.File("res/toolbar.bmp") +
                "\nBUTTON ID_EDIT_RED\nBUTTON ID_EDIT_GREEN\nSEPARATOR\nBUTTON ID_EDIT_BLUE\n");
}

TEST(CliShow, AnUnknownToolbarFailsWithTheWindowsMessages) {
  CliProject project;
  const auto run = RunTool({"show", project.script, "IDR_NONE"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "information: Toolbar IDR_NONE not found on specified resource file.\n"
            "warning: Cannot scan resource file\n");
}

TEST(CliExport, WritesOnePicturePerButton) {
  CliProject project;
  for (const std::string format : {"bmp", "png"}) {
    const std::string folder = project.dir.File("out-" + format);
    const auto run =
        RunTool({"export", project.script, "IDR_MAINFRAME", folder, "--format", format});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto blue = imagekit::LoadPicture(folder + "/003_ID_EDIT_BLUE." + format);
    ASSERT_TRUE(blue) << format;
    EXPECT_EQ(blue->Width(), 16);
    EXPECT_EQ(blue->PixelColour(8, 8), (imagekit::Rgb{0, 0, 255}));
    EXPECT_EQ(blue->PixelColour(0, 0), (imagekit::Rgb{192, 192, 192}));
    EXPECT_FALSE(IsExistingFile(folder + "/002_." + format)) << "separators have no picture";
  }
}

TEST(CliSave, WritesTheStripAtTheChosenDepth) {
  CliProject project;
  for (const auto& [depth, bits] : {std::pair{"16", 4}, std::pair{"256", 8}, std::pair{"24", 24}}) {
    const std::string out = project.dir.File(std::string("strip") + depth + ".bmp");
    const auto run = RunTool({"save", project.script, "IDR_MAINFRAME", out, "--depth", depth});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "information: Bitmap saved\n");
    const auto strip = imagekit::LoadPicture(out);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->BitsPerPixel(), bits);
    EXPECT_EQ(strip->Width(), 48);
  }
}

TEST(CliCheckUpdate, WithoutAnAddressSaysSoAndFails) {
  if (!std::string(build::UpdateFileUrl).empty()) GTEST_SKIP() << "built with an update address";
  const auto run = RunTool({"check-update"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "error: No update address is configured.\n");
  EXPECT_EQ(run.out, "");
}

TEST(CliUsage, BadCommandLinesExitWithTwo) {
  CliProject project;
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{},
        {"bogus"},
        {"show", project.script},
        {"save", project.script, "ID", "o", "--depth", "7"},
        {"export", project.script, "ID", "d", "--format", "gif"},
        {"toolbars", project.script, "--nope"},
        {"generate", project.script, "IDR_MAINFRAME", "--move", "x", "1"},
        {"generate", project.script, "IDR_MAINFRAME", "--move", "1"},
        {"generate", project.script, "IDR_MAINFRAME", "--hot", "101"},
        {"generate", project.script, "IDR_MAINFRAME", "--yes=no"},
        {"save", project.script, "ID", "o", "--depth=7"},
        {"check", project.script, "--format=png"}}) {
    const auto run = RunTool(words);
    EXPECT_EQ(run.status, 2) << (words.empty() ? "" : words[0]);
    EXPECT_NE(run.err.find("usage"), std::string::npos);
  }
  const auto help = RunTool({"save", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: morvane-cli save", 0), 0u);
}

// An option the command does not take does nothing there: refused, named, before anything is done.
TEST(CliUsage, AnOptionTheCommandDoesNotTakeIsNamed) {
  CliProject project;
  const auto before = test::Snapshot(project);
  struct Case {
    std::vector<std::string> words;
    const char* refused;
  };
  const Case cases[] = {
      {{"toolbars", project.script, "--depth", "24", "--grayed", "--hot", "50", "--url", "x"},
       "toolbars takes no option --depth"},
      {{"show", project.script, "IDR_MAINFRAME", "--grayed"}, "show takes no option --grayed"},
      {{"export", project.script, "IDR_MAINFRAME", project.temp.Folder(), "--depth", "24"},
       "export takes no option --depth"},
      {{"save", project.script, "IDR_MAINFRAME", "o.bmp", "--toolbar", "X"},
       "save takes no option --toolbar"},
      {{"generate", project.script, "IDR_MAINFRAME", "--url", "x"},
       "generate takes no option --url"},
      {{"check", project.script, "--temp", project.temp.Folder()}, "check takes no option --temp"},
      {{"check-update", "--yes"}, "check-update takes no option --yes"},
      {{"recover", project.script, "--allow-outside"}, "recover takes no option --allow-outside"},
      {{"show", project.script, "IDR_MAINFRAME", "--add", project.script},
       "show takes no option --add"},
      {{"save", project.script, "IDR_MAINFRAME", "o.bmp", "--format=png"},
       "save takes no option --format"},
      {{"check", project.script, "--size", "16x15"}, "check takes no option --size"},
  };
  for (const Case& c : cases) {
    const auto run = RunTool(c.words);
    EXPECT_EQ(run.status, 2) << c.refused;
    EXPECT_NE(run.err.find(c.refused), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << c.refused;
  }
  EXPECT_EQ(test::Snapshot(project), before);
}

}  // namespace
}  // namespace morvane
