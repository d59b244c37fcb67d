// Generate writes only where it may: into the project's own files, never over a file a new
// toolbar would take from another, never outside the project unless the person agrees.
#include <gtest/gtest.h>

#include <filesystem>

#include "editing/new_toolbar.h"
#include "editing/output_path_choice.h"
#include "editing/project_merge.h"
#include "editing/write_scope.h"
#include "project_fixture.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::kBlue;
using test::kCorner;
using test::kGreen;
using test::kRed;
using test::MakeStrip;
using test::ProjectFixture;
using test::ReadBytes;
using test::SavePicture;
using test::TempDir;
using Shown = ScriptedUi::Shown;

// The fixture's script with its BITMAP line naming another file.
std::string WithBitmapLine(const std::string& path) {
  // The script doubles its backslashes, so callers pass paths with theirs doubled too. The old
  // text has to be present: without it find returns npos and replace throws.
  std::string script = test::kProjectScript;
  const std::string old = "\"res\\\\Toolbar.bmp\"";
  return script.replace(script.find(old), old.size(), "\"" + path + "\"");
}

TEST(IsInsideFolder, ComparesResolvedPaths) {
  TempDir dir;
  TempDir elsewhere;
  fs::create_directories(dir.Path() / "res" / "deep");
  // link/a.bmp reads as inside but leads to the other folder, so a comparison of the text alone
  // would get it wrong.
  fs::create_directory_symlink(elsewhere.Path(), dir.Path() / "link");
  const std::string root = dir.Folder();
  struct Case {
    std::string path;
    bool inside;
  };
  // new/folder does not exist, yet counts as inside. res/../../a.bmp climbs from res to the root
  // and then to its parent, so it is outside. The -twin path begins with the root folder's name
  // but is a sibling of it, which a bare prefix test could take for inside.
  for (const Case& c :
       {Case{dir.File("res/a.bmp"), true}, Case{dir.File("res/deep/../a.bmp"), true},
        Case{dir.File("new/folder/a.bmp"), true}, Case{dir.File("a.bmp"), true},
        Case{dir.File("res/../../a.bmp"), false}, Case{dir.File("res/deep/../../../a.bmp"), false},
        Case{dir.File("link/a.bmp"), false}, Case{elsewhere.File("a.bmp"), false},
        Case{dir.Path().string() + "-twin/a.bmp", false}}) {
    EXPECT_EQ(IsInsideFolder(c.path, root), c.inside) << c.path;
  }
}

struct OutsideProject : ProjectFixture, testing::Test {
  TempDir outside;
  // Initialised from outside, so it must stay declared after it.
  std::string outsideStrip = outside.File("Toolbar.bmp");
  std::string outsideBytes;

  void SetUp() override {
    // A real strip already stands at the outside target, so a scan can load it and an unwanted
    // write shows up as changed bytes.
    outsideBytes = ReadBytes(SavePicture(MakeStrip(4, 3, {kGreen, kBlue}, kCorner), outsideStrip));
  }
  // Opens a script whose BITMAP line is the given text and scans it with one new button.
  void ScanWithBitmapLine(const std::string& line) {
    // Rewrites the script in place, so a test may call this again with another line. The appended
    // button gives Generate a change to write.
    project.Write("app.rc", WithBitmapLine(line));
    Scan();
    test::AppendEntry(editor, NewButton("ID_TOOL_PEN", kRed));
  }
  std::string Refusal() const {
    return "These files lie outside the project folder " + project.Folder() + ":\n" +
           editor.Paths().bitmapPath + "\n" + editor.Paths().trueColorBitmapPath +
           "\nNothing was written.";
  }
  // The caller passes the script's bytes because the tests give the script their own BITMAP line;
  // the header is still the fixture's.
  void ExpectNothingWritten(const std::string& scriptBytes) const {
    EXPECT_EQ(ReadBytes(script), scriptBytes);
    EXPECT_EQ(ReadBytes(header), test::kProjectHeader);
    EXPECT_EQ(ReadBytes(outsideStrip), outsideBytes);
    EXPECT_FALSE(fs::exists(outside.File("Toolbar_TC.bmp")));
  }
};

TEST_F(OutsideProject, AStripPathThatLeadsOutIsRefused) {
  fs::create_directory_symlink(outside.Path(), project.Path() / "shared");
  // Relies on both temp folders sharing a parent: one step up from the project, then down into the
  // other folder.
  const std::string away = "..\\\\" + outside.Path().filename().string();
  // Four ways out of the project: up and over, the same behind a step into res, an absolute path,
  // and the symlink.
  for (const std::string& line :
       {away + "\\\\Toolbar.bmp", "res\\\\..\\\\" + away + "\\\\Toolbar.bmp", outsideStrip,
        std::string("shared\\\\Toolbar.bmp")}) {
    ScanWithBitmapLine(line);
    editor.Options().outsideWrites = OutsideWrites::Refuse;
    const std::string scriptBytes = ReadBytes(script);
    EXPECT_FALSE(GenerateToolbar(editor)) << line;
    EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Error, Refusal()}})) << line;
    ExpectNothingWritten(scriptBytes);
  }
}

TEST_F(OutsideProject, TheWindowAsksWithNoAsTheDefault) {
  ScanWithBitmapLine(outsideStrip);
  const std::string scriptBytes = ReadBytes(script);
  const std::string question = "These files lie outside the project folder " + project.Folder() +
                               ":\n" + outsideStrip + "\n" + outside.File("Toolbar_TC.bmp") +
                               "\nDo you want to write them anyway?";
  ui.answers = {false};
  EXPECT_FALSE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Warning, question}}));
  EXPECT_EQ(ui.questionDefaults, std::vector<bool>{false});
  ExpectNothingWritten(scriptBytes);

  // A no is not remembered: the next Generate asks the same question again, and a yes lets it go
  // on to the merge.
  ui.shown.clear();
  ui.answers = {true};
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Warning, question},
                                          {MessageKind::Information, kMergedMessage}}));
  EXPECT_NE(ReadBytes(outsideStrip), outsideBytes);
}

TEST_F(OutsideProject, AllowedOrChosenPathsAreWrittenWithoutAQuestion) {
  ScanWithBitmapLine(outsideStrip);
  editor.Options().outsideWrites = OutsideWrites::Allow;
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Information, kMergedMessage}}));

  // The script's own strip path is back inside the project, so the chosen file is the one path
  // outside. It passes even under Refuse, because the person picked it.
  ScanWithBitmapLine("res\\\\Toolbar.bmp");
  editor.Options().outsideWrites = OutsideWrites::Refuse;
  const std::string chosen = outside.File("chosen_TC.bmp");
  ui.choices = {chosen};
  ChooseOutputPath(editor, OutputPath::TrueColourBitmap);
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Information, kMergedMessage}}));
  EXPECT_TRUE(fs::exists(chosen));
}

TEST_F(OutsideProject, UncheckedVariantsAndTheTempFolderDoNotCount) {
  ScanWithBitmapLine("res\\\\Toolbar.bmp");
  editor.Options().outsideWrites = OutsideWrites::Refuse;
  // The greyed path lies outside, but its variant is not switched on, so it is neither refused nor
  // written. The hot variant is switched on and goes to the temp folder, which Refuse lets
  // through.
  editor.Paths().grayedBitmapPath = outside.File("Toolbar_GR.bmp");
  editor.Paths().hotBitmapPath = temp.File("Toolbar_HT.bmp");
  editor.Window().hot = true;
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_FALSE(fs::exists(outside.File("Toolbar_GR.bmp")));
  EXPECT_TRUE(fs::exists(temp.File("Toolbar_HT.bmp")));
}

// A header named with a capital R, as current project wizards name it.
struct CapitalHeader : ProjectFixture, testing::Test {
  void SetUp() override {
    fs::rename(header, project.File("Resource.h"));
    header = project.File("Resource.h");
  }
};

TEST_F(CapitalHeader, OpenFindsItAndGenerateWritesBackIntoIt) {
  Scan();
  EXPECT_EQ(editor.Paths().symbolFilePath, header);
  EXPECT_EQ(editor.Paths().symbolFileName, "Resource.h");
  EXPECT_EQ(editor.Window().toolbarIds, std::vector<std::string>{"IDR_MAINFRAME"});
  test::AppendEntry(editor, NewButton("ID_TOOL_PEN", kBlue));
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Information, kMergedMessage}}));
  EXPECT_NE(ReadBytes(header).find("#define ID_TOOL_PEN        32771\r\n"), std::string::npos);
  // The backup holds the bytes from before Generate and carries the header's own spelling.
  EXPECT_EQ(ReadBytes(header + ".old"), test::kProjectHeader);
  // These two checks need a file system that tells case apart; elsewhere resource.h would find
  // Resource.h itself.
  EXPECT_FALSE(fs::exists(project.File("resource.h")));
  EXPECT_FALSE(fs::exists(project.File("resource.h.old")));
}

TEST_F(CapitalHeader, MergeIdsWritesACopyUnderItsName) {
  Scan();
  test::AppendEntry(editor, NewButton("ID_TOOL_PEN", kBlue));
  ASSERT_TRUE(MergeIds(editor));
  // The new ID lands in the working copy, while the project's header keeps its bytes.
  EXPECT_NE(ReadBytes(WorkFile("Resource.h")).find("#define ID_TOOL_PEN"), std::string::npos);
  EXPECT_EQ(ReadBytes(header), test::kProjectHeader);
}

struct NewToolbarCollision : ProjectFixture, testing::Test {
  std::string taken = project.File("res/idr_tools.bmp");

  void SetUp() override {
    // Plain text will do in place of a bitmap, as the test just compares the file's bytes
    // afterwards.
    project.Write("res/idr_tools.bmp", "another toolbar's strip");
    ASSERT_TRUE(OpenDocument(editor, script));
    ASSERT_TRUE(BeginNewToolbar(editor));
    // The strip's name is the ID in lower case, so IDR_Tools asks for idr_tools.bmp, the name just
    // taken.
    ASSERT_TRUE(StartNewToolbar(editor, ReadNewToolbarFields("IDR_Tools", "4", "3", 0)));
    test::SetEntries(editor, {NewButton("ID_TOOL_A", kRed)});
  }
};

TEST_F(NewToolbarCollision, TheNewStripTakesAFreeNameAndTheScriptNamesIt) {
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ReadBytes(taken), "another toolbar's strip");
  EXPECT_TRUE(fs::exists(project.File("res/idr_tools_2.bmp")));
  EXPECT_NE(ReadBytes(script).find("IDR_Tools\tBITMAP\t\"res\\\\idr_tools_2.bmp\""),
            std::string::npos);
}

TEST_F(NewToolbarCollision, ASecondNewWithTheSameIdIsRefused) {
  ASSERT_TRUE(GenerateToolbar(editor));
  const std::string scriptBytes = ReadBytes(script);
  ui.shown.clear();
  ASSERT_TRUE(BeginNewToolbar(editor));
  EXPECT_FALSE(StartNewToolbar(editor, ReadNewToolbarFields("IDR_Tools", "4", "3", 0)));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Error,
                                           "The script already has a toolbar IDR_Tools.\n"
                                           "Choose another ID."}}));
  // The refused start leaves no new toolbar behind, so a Generate straight after it has nothing to
  // write and the script stays as it was.
  EXPECT_FALSE(editor.Document().IsNew());
  EXPECT_FALSE(GenerateToolbar(editor)) << "nothing is loaded to write";
  EXPECT_EQ(ReadBytes(script), scriptBytes);
}

}  // namespace
}  // namespace morvane
