/*
 * Runs the tool's generate command end to end and judges it by its exit status, its messages and
 * the files it leaves behind. Each test builds a small project with CliProject, saves any pictures
 * it needs into that project's folder, passes the command's words to RunTool, then reads the
 * script, header and strips back. Entry numbers count separators, but strip cells count buttons
 * only, so the two diverge after a separator. The project's toolbar starts as button, button,
 * separator, button, and the expected positions and widths are worked out from that.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>

#include "base/paths.h"
#include "cli_project.h"
#include "file_faults.h"
#include "imagekit/picture_loading.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

using test::CliProject;
using test::CompiledScript;
using test::HasWindres;
using test::ReadBytes;
using test::RunTool;

// The toolbar as the resource compiler compiled it: its BUTTON values and SEPARATORs, in order.
std::string CompiledToolbar(const CliProject& project) {
  const std::string text = CompiledScript(project);
  // The error text is handed back as it is, so the caller's comparison fails and prints the
  // reason.
  if (text.starts_with("compile error")) return text;
  // The block is accepted with or without one space before BEGIN, which puts its body in group 1
  // or group 2. The lazy match stops at the first END, so later resources are not swallowed. The
  // match holds iterators into text, which therefore has to outlive it.
  const std::smatch block = [&] {
    std::smatch match;
    std::regex_search(
        text, match,
        std::regex("TOOLBAR[^\\n]*\\n BEGIN\\n([^]*?)END|TOOLBAR[^\\n]*\\nBEGIN\\n([^]*?)END"));
    return match;
  }();
  // Each run of blanks and line breaks becomes one space, which is why an expected value begins
  // and ends with a space. When neither form matched, group 2 is unmatched and the result is
  // empty.
  return std::regex_replace(block[1].matched ? block[1].str() : block[2].str(), std::regex("\\s+"),
                            " ");
}

TEST(CliGenerate, EveryEditKindEndsInACompilingProject) {
  CliProject project;
  const std::string picture = test::SavePicture(
      test::MakeStrip(16, 15, {test::kGreen}, test::kCorner), project.dir.File("pic.bmp"));
  const std::string big = test::SavePicture(test::MakeStrip(16, 15, {test::kBlue}, test::kCorner),
                                            project.dir.File("add.bmp"));
  // The edits apply in the order given, each number counting the entries as the previous edit left
  // them. From 32771, 32772, separator, 32773, the insert and the add give 32771, pic, 32772,
  // separator, 32773, add. A separator then goes in at 1, the old one, by now entry 4, is deleted,
  // and 32771 moves from 0 to 3. So --set-id 1 reaches pic, --image 4 reaches 32773, and 5 is the
  // added button.
  const auto run = RunTool({"generate",
                            project.script,
                            "IDR_MAINFRAME",
                            "--insert",
                            "1",
                            picture,
                            "--add",
                            big,
                            "--separator",
                            "1",
                            "--delete",
                            "4",
                            "--move",
                            "0",
                            "3",
                            "--set-id",
                            "1",
                            "ID_NEW_PIC",
                            "--image",
                            "4",
                            picture,
                            "--replace-image",
                            "5",
                            picture,
                            "--resize",
                            "5",
                            "--grayed",
                            "--hot",
                            "40",
                            "--temp",
                            project.temp.Folder()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("information: Toolbar correctly merged with project!"), std::string::npos);

  const std::string header = project.dir.File("resource.h");
  // The compiled script holds numbers instead of names, so the new identifiers are looked up in
  // the header for the comparison at the end.
  const std::string pic = test::DefinedNumber(header, "ID_NEW_PIC");
  const std::string add = test::DefinedNumber(header, "ID_BUTTON_ADD");
  ASSERT_FALSE(pic.empty()) << ReadBytes(header);
  ASSERT_FALSE(add.empty());
  EXPECT_TRUE(IsExistingFile(project.dir.File("res/toolbar_GR.bmp")));
  EXPECT_TRUE(IsExistingFile(project.dir.File("res/toolbar_HT.bmp")));
  // Six entries remain, but one is a separator and has no cell, so the strip is 5 x 16 = 80 pixels
  // wide.
  const auto strip = imagekit::LoadPicture(project.dir.File("res/toolbar.bmp"));
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->Width(), 5 * 16) << "one cell per button";
  EXPECT_EQ(strip->BitsPerPixel(), 4);

  // Skipping this late gives up only the compile check; the checks above have already run.
  if (!HasWindres()) GTEST_SKIP() << "x86_64-w64-mingw32-windres is not installed";
  EXPECT_EQ(
      CompiledToolbar(project),
      " SEPARATOR BUTTON " + pic + " BUTTON 32772 BUTTON 32771 BUTTON 32773 BUTTON " + add + " ");
}

// No asked edit is dropped: a larger picture is resized with --auto-resize and refused without
// (nothing written), a smaller one is centred on its button.
TEST(CliGenerate, APictureOfAnotherSizeIsResizedRefusedOrCentred) {
  struct Case {
    const char* name;
    int width;
    int height;
    std::vector<std::string> options;
    int status;
    std::string said;
  };
  const Case cases[] = {
      {"larger",
       32,
       30,
       {},
       1,
       "error: pic.bmp (32 x 30) is larger than the button (16 x 15): give --auto-resize to "
       "resize it. Nothing was written.\n"},
      {"larger, resized", 32, 30, {"--auto-resize"}, 0, ""},
      {"smaller",
       8,
       7,
       {},
       0,
       "information: pic.bmp (8 x 7) is smaller than the button (16 x 15): it is placed in the "
       "middle.\n"},
  };
  for (const Case& c : cases) {
    CliProject project;
    const std::string picture =
        test::SavePicture(test::MakeStrip(c.width, c.height, {test::kBlue}, test::kCorner),
                          project.dir.File("pic.bmp"));
    // Taken after pic.bmp is saved, since the picture lies in the project folder and would
    // otherwise count as a change.
    const auto before = test::Snapshot(project.dir.Path());
    std::vector<std::string> words{"generate", project.script, "IDR_MAINFRAME", "--add", picture};
    words.insert(words.end(), c.options.begin(), c.options.end());
    const auto run = RunTool(words);
    ASSERT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.name << ": " << run.err;
    // A refused run must leave the whole folder as it was, and there is no fourth cell to look at.
    if (c.status != 0) {
      EXPECT_EQ(test::Snapshot(project.dir.Path()), before) << c.name;
      continue;
    }
    const auto strip = imagekit::LoadPicture(project.dir.File("res/toolbar.bmp"));
    ASSERT_TRUE(strip) << c.name;
    ASSERT_EQ(strip->Width(), 4 * 16) << c.name << ": the new button has its cell";
    // Cell 3 starts at x = 48, so this is its pixel (8, 7). Centred, the 8 x 7 picture covers
    // columns 4 to 11 and rows 4 to 10 and includes that pixel; placed at the top left it would
    // end at column 7 and row 6 and miss it.
    EXPECT_EQ(strip->PixelColour(3 * 16 + 8, 7), test::kBlue) << c.name;
  }
}

// The edits are the document's, not the window's gestures played again: an insert goes after the
// last entry of a toolbar of the script too (a drop below the rows is for a new toolbar only), and
// a delete asks nothing.
TEST(CliGenerate, EditsAreTheDocumentsNotTheWindowsGestures) {
  CliProject project;
  const std::string picture = test::SavePicture(
      test::MakeStrip(16, 15, {test::kGreen}, test::kCorner), project.dir.File("pic.bmp"));
  // The insert at 4, one past the last entry, comes first; deleting entry 0 then moves the new
  // button to 3, the last line that show prints.
  const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME", "--insert", "4", picture,
                            "--delete", "0", "--temp", project.temp.Folder()});
  ASSERT_EQ(run.status, 0) << run.err;
  // The whole error output is compared, so a question or any further message would fail the test.
  EXPECT_EQ(run.err, "information: Toolbar correctly merged with project!\n");
  EXPECT_EQ(RunTool({"show", project.script, "IDR_MAINFRAME"}).out,
            "size 16 15\nbitmap IDR_MAINFRAME " + project.dir.File("res/toolbar.bmp") +
                "\nBUTTON ID_EDIT_GREEN\nSEPARATOR\nBUTTON ID_EDIT_BLUE\nBUTTON ID_BUTTON_PIC\n");
}

// An SVG is drawn at the button's size: one larger than the button needs no --auto-resize, and
// the strip holds the whole drawing, not its top left part.
TEST(CliGenerate, AnSvgIsDrawnAtTheButtonSize) {
  CliProject project;
  // 64 x 60, its left half red, its right half blue.
  const std::string svg =
      project.dir.Write("halves.svg",
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"60\">"
                        "<rect width=\"32\" height=\"60\" fill=\"#ff0000\"/>"
                        "<rect x=\"32\" width=\"32\" height=\"60\" fill=\"#0000ff\"/></svg>");
  // One run covers both ways in: --add makes a new button in cell 3, and --image 0 redraws the
  // button in cell 0.
  const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME", "--add", svg, "--image",
                            "0", svg, "--temp", project.temp.Folder()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto strip = imagekit::LoadPicture24(project.dir.File("res/toolbar.bmp"), {});
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->Width(), 4 * 16);
  // At a quarter of its size the drawing changes colour at column 8, and columns 3 and 12 lie well
  // inside the two halves. If the drawing were cropped to its top left 16 x 15 pixels, column 12
  // would be red.
  for (const int cell : {0, 3}) {
    EXPECT_EQ(strip->PixelColour(cell * 16 + 3, 7), test::kRed) << cell;
    EXPECT_EQ(strip->PixelColour(cell * 16 + 12, 7), test::kBlue) << cell;
  }
}

TEST(CliGenerate, ANewToolbarIsInsertedBesideTheLoadedOne) {
  CliProject project;
  const std::string picture = test::SavePicture(
      test::MakeStrip(16, 15, {test::kGreen}, test::kCorner), project.dir.File("open.bmp"));
  const auto run =
      RunTool({"generate", project.script, "--new", "IDR_EXTRA", "--size", "16x15", "--dialect",
               "vc6", "--add", picture, "--separator", "1", "--add", picture});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string script = ReadBytes(project.script);
  // The new block is written in the form of the requested dialect, while the old toolbar's line
  // must keep its own spacing.
  EXPECT_NE(script.find("IDR_EXTRA\tTOOLBAR DISCARDABLE\t16,15"), std::string::npos) << script;
  EXPECT_NE(script.find("IDR_MAINFRAME TOOLBAR 16, 15"), std::string::npos)
      << "the old toolbar stays";
  EXPECT_TRUE(IsExistingFile(project.dir.File("res/idr_extra.bmp")));
  const auto listed = RunTool({"toolbars", project.script});
  EXPECT_EQ(listed.out, "IDR_MAINFRAME\nIDR_EXTRA\n");
}

TEST(CliGenerate, ExitStatuses) {
  CliProject project;
  const std::string before = ReadBytes(project.script);
  struct Case {
    std::vector<std::string> words;
    int status;
  };
  // One project serves every case because none may change the script. Entries run from 0 to 3, so
  // 9 and 4 are out of range and give status 2, as do a file that is no picture and --new without
  // --size. An unknown toolbar, or one left without a button, gives 1. The last case deletes from
  // the highest number down, so the lower ones stay valid, and leaves only the separator.
  for (const Case& c :
       {Case{{"generate", project.script, "IDR_MAINFRAME", "--delete", "9"}, 2},
        Case{{"generate", project.script, "IDR_MAINFRAME", "--add", project.dir.File("app.rc")}, 2},
        Case{{"generate", project.script, "IDR_MAINFRAME", "--move", "0", "4"}, 2},
        Case{{"generate", project.script, "IDR_NONE"}, 1},
        Case{{"generate", project.script, "--new", "IDR_X"}, 2},
        Case{{"generate", project.script, "--new", "IDR_EMPTY", "--size", "16x15"}, 1},
        Case{{"generate", project.script, "IDR_MAINFRAME", "--delete", "3", "--delete", "1",
              "--delete", "0"},
             1}}) {
    EXPECT_EQ(RunTool(c.words).status, c.status) << c.words[3];
    EXPECT_EQ(ReadBytes(project.script), before) << "nothing is written";
  }
  EXPECT_EQ(RunTool({"generate", project.script, "IDR_MAINFRAME", "--no-replace", "--temp",
                     project.temp.Folder()})
                .status,
            0);
  EXPECT_EQ(ReadBytes(project.script), before) << "with --no-replace the script stays";
}

// The system's temporary folder, for one test, is the given one.
class TemporaryFolderAt {
 public:
  // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
  // variable belongs to the whole process, so nothing else should be using the environment
  // meanwhile.
  explicit TemporaryFolderAt(const std::string& folder) {
    if (const char* old = std::getenv("TMPDIR")) m_old = old;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  // A variable that was not set before is removed again instead of being left behind empty.
  ~TemporaryFolderAt() {
    if (m_old) {
      ::setenv("TMPDIR", m_old->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  // Without a value when TMPDIR was not set, which differs from set but empty.
  std::optional<std::string> m_old;
};

// --no-replace changes nothing of the project, whose strips would otherwise no longer match its
// block: what Generate made goes into a folder of its own that outlives the run and the next
// run's clearing, in the --temp folder or else the system's temporary one, and the run says where.
TEST(CliGenerate, NoReplaceKeepsWhatItMadeOutsideTheProjectAndSaysWhere) {
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "--temp" : "the system's temporary folder");
    CliProject project;
    test::TempDir system;
    // Declared after system, so it is destroyed first and TMPDIR is restored before that folder's
    // object goes.
    const TemporaryFolderAt temporary(system.Folder());
    const auto before = test::Snapshot(project.dir.Path());
    std::vector<std::string> words{"generate",     project.script, "IDR_MAINFRAME",
                                   "--no-replace", "--set-id",     "0",
                                   "ID_EDIT_ROSE"};
    if (chosen) words.insert(words.end(), {"--temp", project.temp.Folder()});
    const auto run = RunTool(words);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::Snapshot(project.dir.Path()), before);
    std::smatch said;
    // The message shows its line break as a backslash and an n, hence the four backslashes. The
    // group captures the folder with its closing slash, so file names can be appended to it
    // directly.
    ASSERT_TRUE(std::regex_search(
        run.err, said,
        std::regex("information: The project's files were not replaced: the files Generate made "
                   "are in (.*morvane-generate-[0-9]+/):\\\\ntmp_res.txt for ")))
        << run.err;
    const std::string kept = said[1];
    // Position 0 means the path starts with the expected folder, not merely that it contains it.
    EXPECT_EQ(kept.find(chosen ? project.temp.Folder() : system.Folder()), 0u) << kept;
    EXPECT_NE(ReadBytes(kept + "tmp_res.txt").find("BUTTON\tID_EDIT_ROSE"), std::string::npos);
    EXPECT_NE(ReadBytes(kept + "resource.h").find("ID_EDIT_ROSE"), std::string::npos);
    EXPECT_TRUE(imagekit::LoadPicture(kept + "toolbar.bmp"));
    EXPECT_TRUE(imagekit::LoadPicture(kept + "toolbar_TC.bmp"));

    // The same words run again, so any clearing of earlier leftovers happens in the same place,
    // and the first run's files must survive it.
    ASSERT_EQ(RunTool(words).status, 0);
    EXPECT_TRUE(std::filesystem::exists(kept + "toolbar.bmp")) << "the next run keeps it";
    // TMPDIR points here in both rounds, so a working folder left behind shows up even when --temp
    // was given. The kept folder has the prefix morvane-generate- and is not caught by this check.
    for (const auto& entry : std::filesystem::directory_iterator(system.Path())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with("morvane-cli-"))
          << "the run's own folder goes";
    }
  }
}

}  // namespace
}  // namespace morvane
