// The command line reads scripts and headers as the resource compiler does: only what it
// compiles, numbers as 16-bit IDs, and it never writes what it could not read whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "cli_project.h"
#include "imagekit/picture_loading.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

using test::CliProject;
using test::ReadBytes;
using test::Replace;
using test::RunTool;
using test::Snapshot;

// The start of the toolbar's block in the test script. Tests search for this text to put other
// blocks before it or to change the line itself.
const std::string kLiveHeader = "IDR_MAINFRAME TOOLBAR 16, 15";
// Two blocks the compiler does not read, with other buttons and another size.
const std::string kDeadBlocks =
    "/*\nIDR_MAINFRAME TOOLBAR 24, 24\nBEGIN\n    BUTTON ID_COMMENTED\nEND\n*/\n"
    "#if 0\nIDR_MAINFRAME TOOLBAR 32, 32\nBEGIN\n    BUTTON ID_OFF\n    BUTTON ID_OFF2\nEND\n"
    "#endif\n";

// The dead blocks stand before the live one, so a reader that took the first match would report 24
// 24 or 32 32. Four commands are tried on the same script, since each of them has to pick the live
// block.
TEST(CliScriptReading, ShowExportSaveAndCheckReadTheLiveBlock) {
  CliProject project;
  Replace(project.script, kLiveHeader, kDeadBlocks + kLiveHeader);
  const auto show = RunTool({"show", project.script, "IDR_MAINFRAME"});
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out.substr(0, show.out.find('\n')), "size 16 15");
  EXPECT_EQ(show.out.find("ID_OFF"), std::string::npos) << show.out;
  EXPECT_EQ(show.err, "") << "no second block is told of";

  const std::string folder = project.dir.File("out");
  ASSERT_EQ(RunTool({"export", project.script, "IDR_MAINFRAME", folder}).status, 0);
  const auto blue = imagekit::LoadPicture(folder + "/003_ID_EDIT_BLUE.bmp");
  ASSERT_TRUE(blue);
  // The width is 16 and the index is still 003, which shows that both size and entries came from
  // the live block.
  EXPECT_EQ(blue->Width(), 16);

  const std::string strip = project.dir.File("strip.bmp");
  ASSERT_EQ(RunTool({"save", project.script, "IDR_MAINFRAME", strip, "--depth", "24"}).status, 0);
  // Three live buttons of 16 pixels give 48; buttons of 24 or 32 pixels would give another width.
  EXPECT_EQ(imagekit::LoadPicture(strip)->Width(), 48);

  const auto check = RunTool({"check", project.script});
  EXPECT_EQ(check.out.find("ID_OFF"), std::string::npos) << check.out;
  EXPECT_EQ(check.out.find("ID_COMMENTED"), std::string::npos) << check.out;
  // The dead blocks differ from the live one in size and buttons, so a check that counted them
  // would have a difference to report.
  EXPECT_EQ(check.out.find("blocks-differ"), std::string::npos) << check.out;
}

// A command value is kept at or below 0xDFFF, which is 57343. Counters of 65534 and 0xE000 (57344)
// are past that, so the new button gets 32768 and a warning is printed. Values already defined are
// passed over.
TEST(CliScriptReading, NewCommandsGetFreeSixteenBitValues) {
  struct Case {
    const char* what;
    std::string definitions;  // added to the header
    std::string counter;      // _APS_NEXT_COMMAND_VALUE
    std::string value;        // the new button's
    bool warned;
  };
  // As a 16-bit number -32757 is 65536 - 32757 = 32779, the very value the counter offers, so the
  // button gets 32780. In the last case 32774 is taken by a definition continued on the next line
  // and 32775 by one with a cast, which leaves 32776.
  const Case cases[] = {
      {"a counter at 65534", "", "65534", "32768", true},
      {"a counter at 0xE000", "", "0xE000", "32768", true},
      {"a negative value is the ID it stands for", "#define ID_OLD -32757\n", "32779", "32780",
       false},
      {"continued and cast definitions",
       "#define ID_CONTINUED \\\n    32774\n#define ID_CAST ((UINT)32775)\n", "32774", "32776",
       false},
  };
  for (const Case& c : cases) {
    CliProject project;
    const std::string header = project.dir.File("resource.h");
    Replace(header, "// Next default values", c.definitions + "// Next default values");
    Replace(header, "_APS_NEXT_COMMAND_VALUE         32774",
            "_APS_NEXT_COMMAND_VALUE         " + c.counter);
    const std::string picture = test::SavePicture(
        test::MakeStrip(16, 15, {test::kGreen}, test::kCorner), project.dir.File("add.bmp"));
    const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME", "--add", picture});
    ASSERT_EQ(run.status, 0) << c.what << run.err;
    EXPECT_EQ(test::DefinedNumber(header, "ID_BUTTON_ADD"), c.value) << c.what;
    // Both sides are truth values: the warning must be there in the cases marked warned and must
    // be absent in the others.
    EXPECT_EQ(run.err.find("warning: The next command value of resource.h would pass 0xDFFF") !=
                  std::string::npos,
              c.warned)
        << c.what << run.err;
    // Without windres the case is complete here, and the loop goes on with the next one.
    if (!test::HasWindres()) continue;
    // The compiled script lists buttons by number, so this shows that the resource compiler sees
    // the same value as the header gives.
    EXPECT_NE(test::CompiledScript(project).find("BUTTON " + c.value), std::string::npos) << c.what;
  }
}

// A third number after TOOLBAR makes the line one that cannot be parsed. The command must then
// stop with status 1, as writing back a block it had not understood could lose part of it.
TEST(CliScriptReading, AToolbarLineOfThreeNumbersFailsAndWritesNothing) {
  CliProject project;
  Replace(project.script, kLiveHeader, "IDR_MAINFRAME TOOLBAR 16, 15, 3");
  const std::string picture = test::SavePicture(
      test::MakeStrip(16, 15, {test::kGreen}, test::kCorner), project.dir.File("add.bmp"));
  // The picture to add is already in the project folder at this point, so it is part of the state
  // that must stay the same.
  const auto before = Snapshot(project);
  const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME", "--add", picture, "--temp",
                            project.temp.Folder()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("The resource file can't be correctly parsed."), std::string::npos)
      << run.err;
  EXPECT_EQ(Snapshot(project), before);
}

TEST(CliScriptReading, ANewToolbarTakesNoIdAResourceHasAlready) {
  struct Case {
    const char* what;
    std::string scriptLines;  // added to the script
    std::map<std::string, std::string> files;
    std::string message;
  };
  // The messages give the line within the file that holds the declaration: 2 for the .rc2, whose
  // first line is a comment. The script asks for RES\\App.rc2 while the file on disk is
  // res/app.rc2, and the message uses the name on disk.
  const Case cases[] = {
      {"a bitmap of the script",
       "IDR_TAKEN BITMAP \"res\\\\toolbar.bmp\"\n",
       {},
       "error: Line 25 of app.rc already declares the BITMAP resource IDR_TAKEN."},
      {"a toolbar of an included .rc2, found without regard to case",
       "#include \"RES\\\\App.rc2\"\n",
       {{"res/app.rc2", "// hand-made\nIDR_TAKEN TOOLBAR 16, 15\nBEGIN\nEND\n"}},
       "error: Line 2 of app.rc2 already declares the TOOLBAR resource IDR_TAKEN."},
  };
  for (const Case& c : cases) {
    CliProject project;
    std::ofstream(project.script, std::ios::app) << c.scriptLines;
    for (const auto& [path, text] : c.files) project.dir.Write(path, text);
    const auto before = Snapshot(project);
    const auto run = RunTool({"generate", project.script, "--new", "IDR_TAKEN", "--size", "16x15"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << "\n" << run.err;
    EXPECT_EQ(Snapshot(project), before) << c.what;
  }
  // The counterpart: here the #include and the BITMAP line both stand inside #if 0, so IDR_TAKEN
  // is free and the new toolbar is made.
  CliProject project;
  std::ofstream(project.script, std::ios::app)
      << "#if 0\n#include \"res\\\\app.rc2\"\nIDR_TAKEN BITMAP \"res\\\\toolbar.bmp\"\n#endif\n";
  project.dir.Write("res/app.rc2", "IDR_TAKEN TOOLBAR 16, 15\nBEGIN\nEND\n");
  const std::string picture = test::SavePicture(
      test::MakeStrip(16, 15, {test::kGreen}, test::kCorner), project.temp.File("pic.bmp"));
  EXPECT_EQ(RunTool({"generate", project.script, "--new", "IDR_TAKEN", "--size", "16x15", "--add",
                     picture})
                .status,
            0)
      << "what the compiler does not read declares nothing";
}

// Neighbouring literals form one string: "Paint " and "in red\nRed" give "Paint in red\nRed". The
// part before \n is the prompt and the part after it the tooltip, which show prints as two fields
// separated by tabs.
TEST(CliScriptReading, AStringOfTwoLiteralsIsReadAndWrittenWhole) {
  CliProject project;
  std::ofstream(project.script, std::ios::app)
      << "STRINGTABLE\nBEGIN\n    ID_EDIT_RED             \"Paint \"\n"
         "                            \"in red\\nRed\"\nEND\n";
  const auto show = RunTool({"show", project.script, "IDR_MAINFRAME"});
  EXPECT_NE(show.out.find("BUTTON ID_EDIT_RED\tPaint in red\tRed\n"), std::string::npos)
      << show.out << show.err;
  const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME", "--tooltip", "0", "Rouge",
                            "--temp", project.temp.Folder()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string script = ReadBytes(project.script);
  // --tooltip replaces just the part after \n. The prompt, which began in the first literal, must
  // survive whole, and the entry is written back as one literal on one line.
  EXPECT_NE(script.find("BEGIN\n    ID_EDIT_RED             \"Paint in red\\nRouge\"\nEND\n"),
            std::string::npos)
      << script;
  if (!test::HasWindres()) return;
  EXPECT_NE(test::CompiledScript(project).find("32771, \"Paint in red\\nRouge\""),
            std::string::npos);
}

}  // namespace
}  // namespace morvane
