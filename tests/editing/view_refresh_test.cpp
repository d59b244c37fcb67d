#include "editing/view_refresh.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editing/cell_edits.h"
#include "editing/list_columns.h"
#include "editor_fixture.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

using imagekit::Rgb;
using test::EditorFixture;
using test::kBlue;
using test::kCorner;
using test::kGreen;
using test::kRed;
using test::MakeStrip;
using test::SavePicture;
using test::TempDir;

struct Refreshed : EditorFixture {
  TempDir pictures;
  Refreshed() {
    editor.m_buttonWidth = 4;
    editor.m_buttonHeight = 3;
  }
  std::string Picture(const std::string& name, const std::vector<Rgb>& cells) {
    return SavePicture(MakeStrip(4, 3, cells, kCorner), pictures.File(name));
  }
  ButtonEntry Button(const std::string& command, const std::string& file) {
    ButtonEntry entry = ButtonEntry::Button(command);
    entry.ImageFile = file;
    return entry;
  }
};

TEST(RefreshViews, RebuildsRowsPicturesPreviewAndStripFromTheEntries) {
  Refreshed f;
  f.editor.m_buttons = {f.Button("ID_A", f.Picture("a.bmp", {kRed})), ButtonEntry::Separator(),
                        f.Button("ID_GONE", f.pictures.File("gone.bmp")),
                        f.Button("ID_WIDE", f.Picture("wide.bmp", {kGreen, kRed}))};
  f.editor.m_rows.Append(ButtonRow{"stale", "", "", -1});
  ASSERT_TRUE(RefreshViews(f.editor));

  const auto& rows = f.editor.m_rows;
  ASSERT_EQ(rows.Count(), 4);
  EXPECT_EQ(rows.At(0), (ButtonRow{kButtonKind, "ID_A", f.pictures.File("a.bmp"), 0}));
  EXPECT_EQ(rows.At(1), (ButtonRow{kSeparatorKind, "", "", -1}));
  EXPECT_EQ(rows.At(2), (ButtonRow{kButtonKind, "ID_GONE", "", -1}));
  EXPECT_EQ(rows.At(3), (ButtonRow{kButtonKind, "ID_WIDE", f.pictures.File("wide.bmp"), 1}));
  EXPECT_EQ(f.editor.m_images->Count(), 3) << "a wide file enters as several pictures";
  EXPECT_EQ(f.editor.m_buttons[2].ImageIndex, -1);
  EXPECT_EQ(f.editor.m_buttons[3].ImageIndex, 1);
  EXPECT_EQ(f.editor.m_preview.buttons,
            (std::vector<PreviewButton>{{false, 0}, {true, -1}, {false, -1}, {false, 1}}));
  const imagekit::Picture& strip = f.editor.m_preview.strip;
  ASSERT_EQ(strip.Width(), 12) << "one cell per button";
  EXPECT_EQ(strip.PixelColour(1, 1), kRed);
  EXPECT_EQ(strip.PixelColour(0, 0), f.editor.m_window.outputBackground);
  EXPECT_EQ(strip.PixelColour(5, 1), f.editor.m_window.outputBackground);
  EXPECT_EQ(strip.PixelColour(9, 1), kGreen);
}

TEST(RefreshViews, WithoutAButtonSizeReportsAndLeavesAnEmptyList) {
  EditorFixture f;
  f.editor.m_buttons = {ButtonEntry::Button("ID_A")};
  EXPECT_FALSE(RefreshViews(f.editor));
  EXPECT_EQ(f.ui.shown,
            (std::vector<ScriptedUi::Shown>{
                {MessageKind::Error, "Cannot create preview toolbar control\nAborting."}}));
  EXPECT_EQ(f.editor.m_rows.Count(), 0);
}

TEST(ImportImageFile, NamesTheNewButtonAfterTheFile) {
  Refreshed f;
  ASSERT_TRUE(RefreshViews(f.editor));
  struct Case {
    const char* file;
    const char* symbol;
  };
  for (const Case& c :
       {Case{"my icon.small.bmp", "ID_BUTTON_MY_ICON"}, Case{"save", "ID_BUTTON_SAVE"},
        Case{" Open File.bmp", "ID_BUTTON__OPEN_FILE"}, Case{"my-icon.png", "ID_BUTTON_MY_ICON"},
        Case{"caf\xC3\xA9 (2).bmp", "ID_BUTTON_CAF____2_"},
        Case{"an icon named at such length that the symbol would not fit.bmp",
             "ID_BUTTON_AN_ICON_NAMED_AT_SUCH_LENGTH_THAT_THE_SYMBOL_WOULD_NOT"}}) {
    const std::string path = f.Picture(c.file, {kRed});
    ButtonEntry entry;
    const int picture = ImportImageFile(f.editor, path, &entry, 0);
    ASSERT_GE(picture, 0) << c.file;
    EXPECT_EQ(entry, (ButtonEntry{c.symbol, kButtonKind, path, picture, 1}));
    EXPECT_EQ(f.editor.m_rows.At(0), (ButtonRow{kButtonKind, c.symbol, path, picture}));
  }
  EXPECT_TRUE(f.editor.m_buttons.empty()) << "the caller decides what enters the entries";
}

// A 2 x 2 picture on the 4 x 3 button is centred: one column each side, the row left over below
// it. The import of a new button says so; the refresh (so also Generate) draws it so quietly.
TEST(ImportImageFile, APictureSmallerThanTheButtonIsCentredOnIt) {
  Refreshed f;
  const std::string small = SavePicture(MakeStrip(2, 2, {kRed}, kCorner), f.pictures.File("s.bmp"));
  f.editor.m_buttons = {f.Button("ID_A", small)};
  ASSERT_TRUE(RefreshViews(f.editor));
  EXPECT_TRUE(f.ui.shown.empty());
  EXPECT_EQ(f.editor.m_buttons[0].ImageIndex, 0);
  const imagekit::Picture& strip = f.editor.m_preview.strip;
  const Rgb back = f.editor.m_window.outputBackground;
  for (const auto& [x, y] : {std::pair{2, 2}, {2, 1}, {1, 2}}) {
    EXPECT_EQ(strip.PixelColour(x, y), kRed) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{1, 1}, {0, 1}, {3, 2}, {2, 0}}) {
    EXPECT_EQ(strip.PixelColour(x, y), back) << x << "," << y;
  }
  ButtonEntry entry;
  EXPECT_EQ(ImportImageFile(f.editor, small, &entry, -1), 1);
  EXPECT_EQ(
      f.ui.shown,
      (std::vector<ScriptedUi::Shown>{
          {MessageKind::Information,
           "s.bmp (2 x 2) is smaller than the button (4 x 3): it is placed in the middle."}}));
}

// Halves of a 40 x 30 drawing: the left red, the right blue in its top third. On the 4 x 3 button
// each of its 2-unit squares is a pixel.
constexpr const char* kHalvesSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\" viewBox=\"0 0 8 6\">"
    "<rect width=\"4\" height=\"6\" fill=\"#ff0000\"/>"
    "<rect x=\"4\" width=\"4\" height=\"2\" fill=\"#0000ff\"/></svg>";

// An SVG has no pixels of its own to centre or cut: it is drawn at the button's size, so one
// larger than the button is neither asked about nor resized, and what it leaves undrawn is
// transparent.
TEST(ImportImageFile, AnSvgIsDrawnAtTheButtonsSize) {
  for (const int autoResize : {0, 1}) {
    SCOPED_TRACE(autoResize);
    Refreshed f;
    f.editor.m_autoResize = autoResize;
    const std::string svg = f.pictures.Write("halves.svg", kHalvesSvg);
    ASSERT_TRUE(RefreshViews(f.editor));
    ButtonEntry entry;
    ASSERT_EQ(ImportImageFile(f.editor, svg, &entry, -1), 0);
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(entry.ImageFile, svg) << "no resized copy";
    f.editor.m_buttons = {entry};
    ASSERT_TRUE(RefreshViews(f.editor));
    const imagekit::Picture& strip = f.editor.m_preview.strip;
    ASSERT_EQ(strip.Width(), 4);
    const Rgb back = f.editor.m_window.outputBackground;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        const Rgb want = x < 2 ? kRed : y == 2 ? kBlue : back;
        EXPECT_EQ(strip.PixelColour(x, y), want) << x << "," << y;
      }
    }
  }
}

TEST(ImportImageFile, ImportsNothingWithoutAnImageListOrAReadablePicture) {
  Refreshed f;
  const std::string path = f.Picture("a.bmp", {kRed});
  EXPECT_EQ(ImportImageFile(f.editor, path, nullptr, -1), -1);
  ASSERT_TRUE(RefreshViews(f.editor));
  EXPECT_EQ(ImportImageFile(f.editor, f.pictures.Write("x.bmp", "text"), nullptr, -1), -1);
  EXPECT_EQ(ImportImageFile(f.editor, "", nullptr, -1), -1);
  EXPECT_EQ(f.editor.m_rows.Count(), 0);
}

TEST(CellEdits, TypeAndIdCellsChangeTheirEntries) {
  EditorFixture f;
  ButtonEntry pictured = ButtonEntry::Button("ID_A");
  pictured.ImageFile = "/x/a.bmp";
  pictured.ImageIndex = 0;
  f.editor.m_buttons = {pictured, ButtonEntry::Separator()};
  f.editor.m_rows.Append(ButtonRow{kButtonKind, "ID_A", "/x/a.bmp", 0});
  f.editor.m_rows.Append(ButtonRow{kSeparatorKind, "", "", -1});

  EXPECT_TRUE(CellChanged(f.editor, 1, 1, " my cmd "));
  EXPECT_EQ(f.editor.m_buttons[1], ButtonEntry::Separator()) << "a separator keeps no symbol";
  EXPECT_TRUE(CellChanged(f.editor, 0, 1, " my cmd "));
  EXPECT_EQ(f.editor.m_buttons[0].Command, "my_cmd");
  EXPECT_EQ(f.editor.m_buttons[0].IsNew, 1);
  EXPECT_EQ(f.editor.m_rows.At(0).id, " my cmd ") << "the cell shows the typed text";

  EXPECT_TRUE(CellChanged(f.editor, 0, 0, kSeparatorKind));
  EXPECT_EQ(f.editor.m_buttons[0], (ButtonEntry{"", kSeparatorKind, "", -1, 1}));
  EXPECT_EQ(f.editor.m_rows.At(0), (ButtonRow{kSeparatorKind, "", "", -1}));
  EXPECT_TRUE(CellChanged(f.editor, 0, 0, kButtonKind));
  EXPECT_EQ(f.editor.m_buttons[0], (ButtonEntry{"IDR_BUTTON_2", kButtonKind, "", -1, 1}))
      << "a separator made a button gets a symbol as a new button does";
  EXPECT_EQ(f.editor.m_rows.At(0).id, "IDR_BUTTON_2");
  EXPECT_TRUE(CellChanged(f.editor, 1, 0, kButtonKind));
  EXPECT_EQ(f.editor.m_buttons[1].Command, "IDR_BUTTON_2_2");

  EXPECT_FALSE(CellChanged(f.editor, 0, 2, "/y.bmp"));
  EXPECT_FALSE(CellChanged(f.editor, 5, 1, "ID_X"));
}

TEST(CellEdits, AnIdThatIsNoSymbolIsRefusedAndTheCellGetsTheSymbolBack) {
  EditorFixture f;
  f.editor.m_buttons = {ButtonEntry::Button("ID_A")};
  f.editor.m_rows.Append(ButtonRow{kButtonKind, "ID_A", "", -1});
  for (const std::string& text : {std::string(""), std::string("   "), std::string("9LIVES"),
                                  std::string("ID-A"), std::string("file:///home/me/open.png\r\n"),
                                  std::string(65, 'A'), std::string("_APS_NEXT_COMMAND_VALUE")}) {
    f.editor.m_rows.At(0).id = text;  // what the list view shows after the edit
    EXPECT_FALSE(CellChanged(f.editor, 0, 1, text)) << text;
    EXPECT_EQ(f.editor.m_buttons[0], ButtonEntry::Button("ID_A")) << text;
    EXPECT_EQ(f.editor.m_rows.At(0).id, "ID_A") << text;
  }
  EXPECT_TRUE(CellChanged(f.editor, 0, 1, std::string(64, 'A')));
}

TEST(CellEdits, TheIdEditorHoldsWhatTypingCanStillMakeASymbol) {
  struct Case {
    std::string text;
    bool accepted;
  };
  for (const Case& c :
       {Case{"", true}, Case{" ", true}, Case{"ID", true}, Case{"ID X", true}, Case{"_9", true},
        Case{"9", false}, Case{"ID-", false}, Case{"ID.X", false},
        Case{std::string(65, 'A'), false}, Case{"_APS", true}, Case{"_APS_X", false}}) {
    EXPECT_EQ(AcceptsSymbolText(c.text), c.accepted) << c.text;
  }
}

TEST(ListColumns, WidthsComeInWholeHundredths) {
  EXPECT_EQ(ButtonColumnWidths(404), (std::array<int, 3>{100, 120, 180}));
  EXPECT_EQ(ButtonColumnWidths(103), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(StringColumnWidths(404), (std::array<int, 2>{180, 120}));
  EXPECT_EQ(StringColumnWidths(103), (std::array<int, 2>{0, 0}));
  EXPECT_EQ(LibraryColumnWidth(140), 136);
}

}  // namespace
}  // namespace morvane
