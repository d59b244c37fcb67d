#include "editing/new_toolbar.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/paths.h"
#include "editing/script_opening.h"
#include "editor_fixture.h"
#include "imagekit/picture_loading.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::EditorFixture;
using test::kCorner;
using test::kGreen;
using test::kRed;
using test::MakeStrip;
using test::SavePicture;
using test::TempDir;

// The check runs on partial text, so it lets through what is not yet a usable value, such as an
// empty field or a width of 0. What more typing cannot mend is refused: 65 characters, a leading
// digit, or a third digit in a size.
TEST(NewToolbarFields, AcceptOnlyWhatTypingCanStillComplete) {
  struct Case {
    NewToolbarField field;
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {NewToolbarField::Identifier, "", true},
      {NewToolbarField::Identifier, "IDR_Tools9", true},
      {NewToolbarField::Identifier, "IDR_MAINFRAME", true},
      {NewToolbarField::Identifier, std::string(64, 'T'), true},
      {NewToolbarField::Identifier, std::string(65, 'T'), false},
      {NewToolbarField::Identifier, "9TOOLS", false},
      {NewToolbarField::Identifier, "IDR-TOOLS", false},
      {NewToolbarField::Identifier, "IDR TOOLS", false},
      {NewToolbarField::Width, "0", true},
      {NewToolbarField::Width, "99", true},
      {NewToolbarField::Width, "160", false},
      {NewToolbarField::Height, "1a", false},
      {NewToolbarField::Height, "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(AcceptsFieldText(c.field, c.text), c.accepted) << c.text;
}

// An empty identifier passes while typing but not here, whereas an empty size passes both checks
// and is later read as 0.
TEST(NewToolbarFields, OkNeedsAWholeIdentifierButTakesEmptySizes) {
  EXPECT_FALSE(CompletesField(NewToolbarField::Identifier, ""));
  EXPECT_TRUE(CompletesField(NewToolbarField::Identifier, "T"));
  EXPECT_TRUE(CompletesField(NewToolbarField::Width, ""));
  EXPECT_FALSE(CompletesField(NewToolbarField::Height, "100"));
}

// When a text breaks two rules, the character rule is reported first: "1IDR-" starts with a digit
// and holds a hyphen, and the message is about the characters. Empty text has a message of its
// own, since it has no wrong character to point at.
TEST(NewToolbarFields, EachRefusalSaysWhatIsAllowed) {
  struct Case {
    NewToolbarField field;
    std::string refused;
    const char* message;
  };
  const Case cases[] = {
      {NewToolbarField::Identifier, "IDR-", "Only letters, digits and _ are allowed"},
      {NewToolbarField::Identifier, "1IDR-", "Only letters, digits and _ are allowed"},
      {NewToolbarField::Identifier, "2D", "The first character must be a letter or _"},
      {NewToolbarField::Identifier, std::string(65, 'T'), "At most 64 characters are allowed"},
      {NewToolbarField::Identifier, "", "Type an identifier: 1 to 64 letters, digits and _"},
      {NewToolbarField::Width, "160", "Only numbers [1-99]"},
      {NewToolbarField::Height, "x", "Only numbers [1-99]"},
  };
  for (const Case& c : cases) EXPECT_EQ(RefusalMessage(c.field, c.refused), c.message) << c.refused;
}

// Reading a size does not fail: digits are taken up to the first other character, so "7x" gives 7,
// while "x7" and empty text give 0. A 0 is left for StartNewToolbar to refuse. The bitmap
// identifier starts as a copy of the toolbar's.
TEST(NewToolbarFields, OkTakesLeadingDigitsAndAcceptsEmptyFields) {
  const NewToolbarValues values = ReadNewToolbarFields("IDR_Tools", "24", "", 1);
  EXPECT_EQ(values.identifier, "IDR_Tools");
  EXPECT_EQ(values.bitmapIdentifier, "IDR_Tools");
  EXPECT_EQ(values.width, 24);
  EXPECT_EQ(values.height, 0);
  EXPECT_EQ(values.dialect, 1);
  EXPECT_EQ(ReadNewToolbarFields("", "7x", "x7", 0).width, 7);
  EXPECT_EQ(ReadNewToolbarFields("", "7x", "x7", 0).height, 0);
}

// `script` is written through `project`, so it must stay declared after it. The script holds
// comments and no toolbar, which leaves an ID such as IDR_Tools free; resource.h is put beside it
// before each test.
struct NewToolbar : EditorFixture, testing::Test {
  TempDir project;
  std::string script = project.Write("app.rc", "// Toolbar\r\n//\r\n");
  void SetUp() override { project.Write("resource.h", "#define IDR_MAINFRAME 128\r\n"); }
};

TEST_F(NewToolbar, BeginClearsTheEditorAndAsksForAScriptWhenNoneIsOpen) {
  test::SetEntries(editor, {ButtonEntry::Button("ID_OLD")});
  ui.choices = {std::nullopt};
  EXPECT_FALSE(BeginNewToolbar(editor));
  EXPECT_TRUE(editor.Document().Entries().empty());

  ui.choices = {script};
  ASSERT_TRUE(BeginNewToolbar(editor));
  EXPECT_EQ(editor.Paths().scriptPath, script);

  test::SetEntries(editor, {ButtonEntry::Button("ID_OLD")});
  ASSERT_TRUE(BeginNewToolbar(editor)) << "an open script is kept";
  EXPECT_TRUE(editor.Document().Entries().empty());
  EXPECT_TRUE(ui.choices.empty());
}

TEST_F(NewToolbar, BeginOnTheScriptKeptByABitmapReturnsToScriptMode) {
  ASSERT_TRUE(OpenDocument(editor, script));
  ASSERT_TRUE(OpenDocument(editor, project.Write("strip.bmp", "")));
  ASSERT_EQ(editor.Mode(), OpenMode::ImageList);
  ASSERT_TRUE(BeginNewToolbar(editor));
  EXPECT_EQ(editor.Paths().scriptPath, script);
  EXPECT_EQ(editor.Mode(), OpenMode::Script) << "the new toolbar goes into that script";
}

TEST_F(NewToolbar, StartMakesTheResFolderAndLowerCaseBitmapNames) {
  ASSERT_TRUE(OpenDocument(editor, script));
  ASSERT_TRUE(StartNewToolbar(editor, ReadNewToolbarFields("IDR_Tools", "16", "15", 1)));
  const std::string res = project.File("res") + PathSeparator();
  EXPECT_TRUE(IsExistingFolder(res));
  EXPECT_TRUE(editor.Document().IsNew());
  EXPECT_EQ(editor.Document().ToolbarId(), "IDR_Tools");
  EXPECT_EQ(editor.Document().BitmapId(), "IDR_Tools");
  EXPECT_EQ(editor.Document().Dialect(), ScriptDialect::Vc6);
  EXPECT_EQ(editor.Paths().bitmapPath, res + "idr_tools.bmp");
  EXPECT_EQ(editor.Paths().trueColorBitmapPath, res + "idr_tools_TC.bmp");
  EXPECT_EQ(editor.Paths().grayedBitmapPath, res + "idr_tools_GR.bmp");
  EXPECT_EQ(editor.Paths().hotBitmapPath, res + "idr_tools_HT.bmp");
  EXPECT_EQ(editor.Window().toolbarIdText, "IDR_Tools");
  EXPECT_EQ(editor.Window().bitmapFileText, res + "idr_tools.bmp");
  EXPECT_EQ(editor.Window().rxText, "16");
  EXPECT_EQ(editor.Window().ryText, "15");
  ASSERT_TRUE(editor.Images());
  EXPECT_EQ(editor.Images()->CellWidth(), 16);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(NewToolbar, ValuesThatNoToolbarCanHaveAreRefusedBeforeAnythingIsMade) {
  project.Write("app.rc",
                "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nEND\r\n"
                "IDR_Lower toolbar 16, 15\r\nBEGIN\r\nEND\r\n");
  ASSERT_TRUE(OpenDocument(editor, script));
  struct Case {
    const char* name;
    NewToolbarValues values;
    std::string message;
  };
  const std::string idRule =
      "\nOnly letters, digits and _ are allowed (1 to 64 of them, not starting with a digit or "
      "_APS_).";
  const std::string sizeRule =
      " pixels are not possible: a button is 1 to 256 pixels wide and high.";
  const Case cases[] = {
      {"empty ID", {"", "", 16, 15, 0}, "The toolbar ID \"\" is not allowed." + idRule},
      {"leading digit",
       {"9TOOLS", "9TOOLS", 16, 15, 0},
       "The toolbar ID \"9TOOLS\" is not allowed." + idRule},
      {"path",
       {"../../x", "../../x", 16, 15, 0},
       "The toolbar ID \"../../x\" is not allowed." + idRule},
      {"65 characters",
       {std::string(65, 'T'), std::string(65, 'T'), 16, 15, 0},
       "The toolbar ID \"" + std::string(65, 'T') + "\" is not allowed." + idRule},
      {"a counter of the resource editor",
       {"_APS_NEXT_RESOURCE_VALUE", "_APS_NEXT_RESOURCE_VALUE", 16, 15, 0},
       "The toolbar ID \"_APS_NEXT_RESOURCE_VALUE\" is not allowed." + idRule},
      {"no width", {"IDR_TOOLS", "IDR_TOOLS", 0, 15, 0}, "Buttons of 0 x 15" + sizeRule},
      {"too high", {"IDR_TOOLS", "IDR_TOOLS", 16, 257, 0}, "Buttons of 16 x 257" + sizeRule},
      {"huge",
       {"IDR_TOOLS", "IDR_TOOLS", 2000000000, 15, 0},
       "Buttons of 2000000000 x 15" + sizeRule},
      {"a toolbar of the script",
       {"IDR_MAINFRAME", "IDR_MAINFRAME", 16, 15, 0},
       "The script already has a toolbar IDR_MAINFRAME.\nChoose another ID."},
      {"in any case of TOOLBAR",
       {"IDR_Lower", "IDR_Lower", 16, 15, 0},
       "The script already has a toolbar IDR_Lower.\nChoose another ID."},
  };
  for (const Case& c : cases) {
    ui.shown.clear();
    EXPECT_FALSE(StartNewToolbar(editor, c.values)) << c.name;
    EXPECT_EQ(ui.shown, (std::vector<ScriptedUi::Shown>{{MessageKind::Error, c.message}}))
        << c.name;
    EXPECT_FALSE(editor.Document().IsNew()) << c.name;
    EXPECT_FALSE(editor.Images()) << c.name;
    EXPECT_FALSE(fs::exists(project.File("res"))) << c.name;
  }
  EXPECT_TRUE(StartNewToolbar(editor, {std::string(64, 'T'), std::string(64, 'T'), 256, 1, 0}))
      << "the largest ID and button";
}

TEST_F(NewToolbar, TheBitmapNeverTakesAFileThatExists) {
  ASSERT_TRUE(OpenDocument(editor, script));
  CreateFolder(project.File("res"));
  const std::string res = project.File("res") + PathSeparator();
  struct Case {
    std::vector<std::string> existing;
    std::string chosen;
  };
  const Case cases[] = {
      {{}, "idr_tools.bmp"},
      {{"idr_tools.bmp"}, "idr_tools_2.bmp"},
      {{"IDR_Tools.BMP"}, "idr_tools_2.bmp"},
      {{"idr_tools_TC.bmp"}, "idr_tools_2.bmp"},
      {{"idr_tools.bmp", "idr_tools_2_HT.bmp"}, "idr_tools_3.bmp"},
  };
  for (const Case& c : cases) {
    for (const auto& file : fs::directory_iterator(res)) fs::remove(file.path());
    for (const std::string& name : c.existing) project.Write("res/" + name, "taken");
    ASSERT_TRUE(StartNewToolbar(editor, ReadNewToolbarFields("IDR_Tools", "16", "15", 0)));
    EXPECT_EQ(editor.Paths().bitmapPath, res + c.chosen) << c.chosen;
    EXPECT_EQ(editor.Paths().trueColorBitmapPath, res + SplitPath(c.chosen).title + "_TC.bmp");
  }
}

// A project made on Windows may call the folder "RES": it is that folder, not a second one.
TEST_F(NewToolbar, TheResFolderIsFoundWithoutRegardToCase) {
  CreateFolder(project.File("RES"));
  ASSERT_TRUE(OpenDocument(editor, script));
  ASSERT_TRUE(StartNewToolbar(editor, ReadNewToolbarFields("IDR_Tools", "16", "15", 0)));
  EXPECT_FALSE(fs::exists(project.File("res")));
  EXPECT_EQ(editor.Paths().bitmapPath, project.File("RES") + PathSeparator() + "idr_tools.bmp");
}

TEST_F(NewToolbar, AResFolderThatCannotBeMadeStopsTheNewToolbar) {
  project.Write("res", "a file in the way");
  ASSERT_TRUE(OpenDocument(editor, script));
  EXPECT_FALSE(StartNewToolbar(editor, ReadNewToolbarFields("IDR_Tools", "16", "15", 0)));
  EXPECT_FALSE(editor.Document().IsNew());
  EXPECT_EQ(editor.Document().ToolbarId(), "IDR_Tools") << "the dialog's values stay";
  EXPECT_TRUE(editor.Paths().bitmapPath.empty());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
  EXPECT_EQ(ui.shown[0].text, std::make_error_code(std::errc::file_exists).message());
}

TEST_F(NewToolbar, AnImageListBitmapBecomesOneNewButtonPerCell) {
  const std::string bitmap =
      SavePicture(MakeStrip(4, 3, {kRed, kGreen, kRed}, kCorner), project.File("strip.bmp"));
  ASSERT_TRUE(OpenDocument(editor, bitmap));
  ui.choices = {script};
  ASSERT_TRUE(
      StartImageListToolbar(editor, bitmap, ReadNewToolbarFields("IDR_Tools", "4", "3", 0)));
  EXPECT_EQ(editor.Paths().scriptPath, script);
  EXPECT_EQ(editor.Mode(), OpenMode::Script);
  EXPECT_TRUE(editor.Document().IsNew());
  ASSERT_EQ(editor.Document().Entries().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const ButtonEntry& entry = editor.Document().Entries()[i];
    EXPECT_EQ(entry.Command, "IDR_BUTTON_" + std::to_string(i));
    EXPECT_TRUE(entry.IsNew);
    EXPECT_EQ(entry.ImageIndex, i);
    const auto picture = imagekit::LoadPicture(entry.ImageFile);
    ASSERT_TRUE(picture) << entry.ImageFile;
    EXPECT_EQ(picture->PixelColour(2, 1), i == 1 ? kGreen : kRed);
  }
  EXPECT_EQ(editor.Rows().Count(), 3);
  EXPECT_EQ(editor.Preview().strip.Width(), 12);
}

TEST_F(NewToolbar, AnImageListToolbarNeedsAScriptAndAReadableBitmap) {
  const std::string bitmap =
      SavePicture(MakeStrip(4, 3, {kRed}, kCorner), project.File("strip.bmp"));
  ASSERT_TRUE(OpenDocument(editor, bitmap));
  ui.choices = {std::nullopt};
  EXPECT_FALSE(
      StartImageListToolbar(editor, bitmap, ReadNewToolbarFields("IDR_Tools", "4", "3", 0)));
  ui.choices = {script};
  EXPECT_FALSE(StartImageListToolbar(editor, project.File("gone.bmp"),
                                     ReadNewToolbarFields("IDR_Tools", "4", "3", 0)));
  EXPECT_FALSE(editor.Document().IsNew());
  EXPECT_EQ(ui.shown.back(),
            (ScriptedUi::Shown{MessageKind::Error,
                               "Cannot load " + project.File("gone.bmp") + ".\nAborting."}));
}

}  // namespace
}  // namespace morvane
