// The "_TC" variant beside a strip gives Scan the buttons' true colours, and never takes back an
// edit that reached the strip.
#include <gtest/gtest.h>

#include <filesystem>

#include "bitmaps/strip_reduction.h"
#include "editing/project_merge.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/picture_loading.h"
#include "model/toolbar_edits.h"
#include "project_fixture.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using imagekit::Picture;
using imagekit::Rgb;
using test::kBlue;
using test::kCorner;
using test::kGreen;
using test::kRed;
using Shown = ScriptedUi::Shown;

Picture Load(const std::string& path) {
  const auto picture = imagekit::LoadPicture(path);
  return picture ? *picture : Picture();
}

// A 4 x 3 button of twelve colours of its own but for its transparent bottom-left pixel: two of
// them hold more colours than a 16-colour strip keeps.
Picture ManyColours(int seed) {
  Picture picture = test::DistinctColours(4, 3, seed);
  picture.SetPixelColour(0, 0, kCorner);
  return picture;
}

// The fixture's project with a 16-colour strip, as most projects have.
struct TrueColourVariant : test::ProjectFixture, testing::Test {
  std::string trueColour = project.File("res/toolbar_TC.bmp");

  void SetUp() override {
    test::SavePicture(
        ReduceKeepingBackground(test::MakeStrip(4, 3, {kRed, kGreen}, kCorner), 4, kCorner), strip);
  }
  // Scan as the person presses it, what it said kept.
  void ScanAgain() {
    ui.shown.clear();
    editor.Window().toolbarIdText = "IDR_MAINFRAME";
    ASSERT_TRUE(ScanToolbar(editor));
  }
  Rgb ButtonColour(int entry, int x = 1, int y = 1) const {
    return Load(editor.Document().Entries()[entry].ImageFile).PixelColour(x, y);
  }
};

TEST_F(TrueColourVariant, AnEditGeneratedWithTheVariantOffIsWhatTheNextScanShows) {
  Scan();
  ASSERT_TRUE(GenerateToolbar(editor));
  ASSERT_TRUE(fs::exists(trueColour));
  ToolbarEdits(editor.Document()).SetPicture(0, NewButton("ID_BLUE", kBlue).ImageFile);
  editor.Window().trueColour = false;
  ui.shown.clear();
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown,
            (std::vector<Shown>{{MessageKind::Information,
                                 trueColour + " is kept in step with the strip, though \"Generate "
                                              "true color bitmap\" is off: Scan reads the "
                                              "pictures from it."},
                                {MessageKind::Information, kMergedMessage}}));

  ScanAgain();
  EXPECT_EQ(ui.shown, std::vector<Shown>{});
  EXPECT_EQ(ButtonColour(0), kBlue);
  EXPECT_EQ(ButtonColour(2), kGreen);
  editor.Window().trueColour = true;
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(Load(strip).PixelColour(1, 1), kBlue) << "a plain Generate keeps the edit";
}

TEST_F(TrueColourVariant, AStripEditedElsewhereKeepsItsEditAndTheOthersTheirTrueColours) {
  Scan();
  const Picture many[] = {ManyColours(1), ManyColours(2)};
  for (const char* command : {"ID_MANY_A", "ID_MANY_B"}) {
    ButtonEntry button = NewButton(command, kBlue);
    test::SavePicture(many[editor.Document().Entries().size() - 3], button.ImageFile);
    test::AppendEntry(editor, button);
  }
  ASSERT_TRUE(GenerateToolbar(editor));
  // Another program paints the first button in the second one's colour.
  Picture edited = Load(strip);
  ASSERT_EQ(edited.BitsPerPixel(), 4);
  for (int x = 1; x < 4; ++x) edited.SetPixelIndex(x, 1, edited.PixelIndex(5, 1));
  const Rgb painted = edited.PixelColour(5, 1);
  test::SavePicture(edited, strip);

  ScanAgain();
  EXPECT_EQ(
      ui.shown,
      (std::vector<Shown>{{MessageKind::Warning,
                           trueColour + " does not match " + strip +
                               " for ID_FILE_NEW: their pictures are read from the strip."}}));
  EXPECT_EQ(ButtonColour(0), painted);
  for (int i = 0; i < 2; ++i) {
    for (int y = 0; y < 3; ++y) {
      for (int x = (y == 0); x < 4; ++x) {
        EXPECT_EQ(ButtonColour(3 + i, x, y), many[i].PixelColour(x, y)) << i << ": " << x << y;
      }
    }
  }
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(Load(trueColour).PixelColour(1, 1), painted);
  ScanAgain();
  EXPECT_EQ(ui.shown, std::vector<Shown>{}) << "the two generated together are in step";
  EXPECT_EQ(ButtonColour(0), painted);
  EXPECT_EQ(ButtonColour(3, 1, 1), many[0].PixelColour(1, 1));
}

// The variant's name is another resource's file: it is not this toolbar's to read or to write.
TEST_F(TrueColourVariant, ABitmapOfAnotherResourceIsNeitherReadNorWritten) {
  project.Write("app.rc", std::string(test::kProjectScript) +
                              "IDB_OTHER BITMAP \"res\\\\toolbar_TC.bmp\"\r\n");
  test::SavePicture(test::MakeStrip(4, 3, {kBlue, kBlue}, kCorner), trueColour);
  const std::string other = test::ReadBytes(trueColour);
  ASSERT_TRUE(OpenDocument(editor, script));
  ScanAgain();
  EXPECT_EQ(ui.shown, std::vector<Shown>{});
  EXPECT_EQ(ButtonColour(0), kRed);

  editor.Window().trueColour = false;
  test::AppendEntry(editor, NewButton("ID_TOOL_PEN", kBlue));
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Information, kMergedMessage}}));
  EXPECT_EQ(test::ReadBytes(trueColour), other);
}

}  // namespace
}  // namespace morvane
