#include "editing/bitmap_save_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "bitmaps/strip_composition.h"
#include "bitmaps/strip_reduction.h"
#include "editor_fixture.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/picture_copy.h"
#include "imagekit/picture_loading.h"

namespace morvane {
namespace {

using imagekit::Picture;
using test::EditorFixture;
using test::ReadBytes;

// 240 colours, so that 16 colours lose some and diffusion has errors to spread.
Picture ButtonPicture(std::uint8_t blue) {
  Picture picture(16, 15, 24);
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 16; ++x) {
      picture.SetPixelColour(
          x, y, {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 17), blue});
    }
  }
  return picture;
}

struct BmpHeader {
  int bits = 0;
  int tableEntries = 0;
};

BmpHeader HeaderOf(const std::string& bytes) {
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return static_cast<int>(v);
  };
  return {u32(28) & 0xFFFF, (u32(10) - 14 - u32(14)) / 4};
}

struct StripSaving : testing::Test {
  EditorFixture f;
  Editor& editor = f.editor;
  std::string output = f.data.File("strip.bmp");

  void SetUp() override {
    const std::string first = f.temp.File("ID_FIRST.bmp");
    const std::string second = f.temp.File("ID_SECOND.bmp");
    ASSERT_TRUE(imagekit::SaveBmp(ButtonPicture(60), first));
    ASSERT_TRUE(imagekit::SaveBmp(ButtonPicture(200), second));
    Load(16, "IDR_MAINFRAME", "IDR_MAINFRAME",
         {{"ID_FIRST", EntryKind::Button, first, 0, false},
          {"", EntryKind::Separator, "", -1, false},
          {"ID_SECOND", EntryKind::Button, second, 1, false}});
    editor.Window().bitmapFileText = output;
  }

  void Load(int width, const std::string& toolbarId, const std::string& bitmapId,
            std::vector<ButtonEntry> entries) {
    test::SetToolbar(editor, width, 15, std::move(entries), toolbarId, bitmapId);
  }

  // The strip as Save composes it, from the image list its refresh rebuilt.
  Picture Composed() const {
    return ComposeStrip(editor.Document().Entries(), *editor.Images(),
                        editor.Window().outputBackground);
  }
};

TEST_F(StripSaving, WritesTheStripAtTheChosenDepth) {
  const struct {
    int selection;
    int bits;
    int tableEntries;
  } cases[] = {{0, 4, 16}, {1, 8, 256}, {2, 24, 0}, {-1, 4, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection);
    f.ui.shown.clear();
    editor.Window().depthSelection = c.selection;
    EXPECT_TRUE(SaveStripBitmap(editor));
    EXPECT_EQ(f.ui.shown,
              (std::vector<ScriptedUi::Shown>{{MessageKind::Information, "Bitmap saved"}}));
    const BmpHeader header = HeaderOf(ReadBytes(output));
    EXPECT_EQ(header.bits, c.bits);
    EXPECT_EQ(header.tableEntries, c.tableEntries);
    const auto saved = imagekit::LoadPicture(output);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 32);
    EXPECT_EQ(saved->Height(), 15);
  }
}

// 16 and 256 colours are diffused, and every pixel of the background keeps its colour exactly:
// the framework replaces exactly that colour with the button face.
TEST_F(StripSaving, TrueColourIsTheComposedStripAndReducedOnesKeepTheBackground) {
  editor.Window().depthSelection = 2;
  ASSERT_TRUE(SaveStripBitmap(editor));
  const Picture composed = Composed();
  EXPECT_EQ(imagekit::LoadPicture(output), composed);
  const imagekit::Rgb background = editor.Window().outputBackground;
  for (const auto& [selection, bits] : {std::pair{0, 4}, {1, 8}}) {
    SCOPED_TRACE(bits);
    editor.Window().depthSelection = selection;
    ASSERT_TRUE(SaveStripBitmap(editor));
    const auto saved = imagekit::LoadPicture(output);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, ReduceKeepingBackground(composed, bits, background, true));
    EXPECT_NE(*saved, ReduceKeepingBackground(composed, bits, background, false));
    int backgroundPixels = 0;
    for (int y = 0; y < composed.Height(); ++y) {
      for (int x = 0; x < composed.Width(); ++x) {
        if (composed.PixelColour(x, y) != background) continue;
        ++backgroundPixels;
        EXPECT_EQ(saved->PixelColour(x, y), background) << x << "," << y;
      }
    }
    EXPECT_GT(backgroundPixels, 0) << "the buttons' transparent pixels show the background";
  }
}

TEST_F(StripSaving, TheCellsBeyondTheButtonsAreSavedAfterThem) {
  editor.Document().SetExtraCells(ButtonPicture(120));
  editor.Window().depthSelection = 2;
  ASSERT_TRUE(SaveStripBitmap(editor));
  const auto saved = imagekit::LoadPicture(output);
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->Width(), 48);
  EXPECT_EQ(imagekit::CopyRect(*saved, 32, 0, 16, 15), editor.Document().Strip().extraCells);
}

TEST_F(StripSaving, FailedSaveSaysSoAndLeavesTheOldFileWhole) {
  const std::string kept = f.data.Write("kept.bmp", "the old strip");
  std::filesystem::create_directory(kept + ".morvane-new");  // the staged copy cannot be written
  for (const std::string& path : {f.data.File("missing/strip.bmp"), std::string(), kept}) {
    SCOPED_TRACE(path);
    f.ui.shown.clear();
    editor.Window().bitmapFileText = path;
    EXPECT_FALSE(SaveStripBitmap(editor));
    ASSERT_EQ(f.ui.shown.size(), 2u) << "the system's text, then the program's";
    EXPECT_EQ(f.ui.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(f.ui.shown[1], (ScriptedUi::Shown{MessageKind::Error, "Can't save bitmap"}));
  }
  EXPECT_FALSE(std::filesystem::exists(f.data.File("missing")));
  EXPECT_EQ(test::ReadBytes(kept), "the old strip");
}

TEST_F(StripSaving, NoImageListAfterTheRefreshMeansNoSave) {
  Load(0, "IDR_MAINFRAME", "IDR_MAINFRAME", editor.Document().Entries());
  EXPECT_FALSE(SaveStripBitmap(editor));
  EXPECT_EQ(f.ui.shown,
            (std::vector<ScriptedUi::Shown>{
                {MessageKind::Error, "Cannot create preview toolbar control\nAborting."},
                {MessageKind::Error, "Can't save bitmap"}}));
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(StripSaving, NothingWithoutAToolbarOrItsBitmap) {
  for (const auto& [toolbarId, bitmapId] :
       {std::pair{"", "IDR_MAINFRAME"}, {"IDR_MAINFRAME", ""}}) {
    Load(16, toolbarId, bitmapId, editor.Document().Entries());
    EXPECT_FALSE(SaveStripBitmap(editor));
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

TEST_F(StripSaving, ToolbarWithoutButtonsWritesNoStripAndSaysWhy) {
  test::SetEntries(editor, {{"", EntryKind::Separator, "", -1, false},
                            {"", EntryKind::Separator, "", -1, false}});
  EXPECT_FALSE(SaveStripBitmap(editor));
  EXPECT_EQ(f.ui.shown,
            (std::vector<ScriptedUi::Shown>{{MessageKind::Warning, kNoButtonsMessage}}));
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_TRUE(editor.Preview().strip.IsEmpty());
}

// A file of the project is replaced only when the person says so (No is the default), and kept as
// ".old" with "replaceof" on; a file outside the project, or a new one, is written without a word.
TEST_F(StripSaving, AFileOfTheProjectIsReplacedOnlyAfterAQuestion) {
  test::TempDir project;
  editor.Paths().scriptPath = project.Write("app.rc", "");
  const std::string strip = project.Write("toolbar.bmp", "the artwork");
  struct Case {
    const char* name;
    std::string target;
    std::optional<bool> answer;  // none: no question
    bool replaceOriginal;
    bool written;
    std::optional<std::string> old;  // what ".old" holds
  };
  const Case cases[] = {
      {"No", strip, false, true, false, std::nullopt},
      {"Yes", strip, true, true, true, "the artwork"},
      {"Yes, replace off", strip, true, false, true, std::nullopt},
      {"new file of the project", project.File("new.bmp"), std::nullopt, true, true, std::nullopt},
      {"outside", output, std::nullopt, true, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    project.Write("toolbar.bmp", "the artwork");
    std::filesystem::remove(strip + ".old");
    f.ui.shown.clear();
    f.ui.questionDefaults.clear();
    f.ui.answers.clear();
    if (c.answer) f.ui.answers = {*c.answer};
    editor.Window().bitmapFileText = c.target;
    editor.Options().replaceOriginal = c.replaceOriginal;
    EXPECT_EQ(SaveStripBitmap(editor), c.written);
    EXPECT_EQ(f.ui.questionDefaults, c.answer ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(ReadBytes(c.target) != "the artwork" && !ReadBytes(c.target).empty(), c.written);
    EXPECT_EQ(std::filesystem::exists(strip + ".old"), c.old.has_value());
    if (c.old) {
      EXPECT_EQ(ReadBytes(strip + ".old"), *c.old);
    }
  }
}

}  // namespace
}  // namespace morvane
