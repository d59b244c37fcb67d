/*
 * Checks the two directions between the document's entries and what the window shows. RefreshViews
 * rebuilds rows, image list and preview strip from the entries, while picture imports and cell
 * edits change an entry together with its row. Importing needs the image list that a successful
 * refresh creates, so those tests refresh first. Preview pixels are read with row 0 at the bottom.
 * The last test covers the column width arithmetic.
 */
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

// An editor whose toolbar has a 4 x 3 button size, without which RefreshViews fails. The existing
// entries are handed back unchanged, and the picture files live in a directory owned by the
// fixture.
struct Refreshed : EditorFixture {
  TempDir pictures;
  Refreshed() { test::SetToolbar(editor, 4, 3, editor.Document().Entries()); }
  // Each colour becomes one 4 x 3 cell, so two colours give a file twice as wide as a button.
  std::string Picture(const std::string& name, const std::vector<Rgb>& cells) {
    return SavePicture(MakeStrip(4, 3, cells, kCorner), pictures.File(name));
  }
  // Does not look at the file, so an entry can name a picture that does not exist.
  ButtonEntry Button(const std::string& command, const std::string& file) {
    ButtonEntry entry = ButtonEntry::Button(command);
    entry.ImageFile = file;
    return entry;
  }
};

TEST(RefreshViews, RebuildsRowsPicturesPreviewAndStripFromTheEntries) {
  Refreshed f;
  // Image indexes follow the files that load: a.bmp takes 0, the missing file takes none, and
  // wide.bmp takes 1 and 2. That makes three pictures, with the wide button pointing at its first.
  test::SetEntries(f.editor,
                   {f.Button("ID_A", f.Picture("a.bmp", {kRed})), ButtonEntry::Separator(),
                    f.Button("ID_GONE", f.pictures.File("gone.bmp")),
                    f.Button("ID_WIDE", f.Picture("wide.bmp", {kGreen, kRed}))});
  // A row with no entry behind it, which must vanish: the refresh replaces the list and does not
  // append to it.
  f.editor.Rows().Append(ButtonRow{"stale", "", "", -1});
  ASSERT_TRUE(RefreshViews(f.editor));

  const auto& rows = f.editor.Rows();
  ASSERT_EQ(rows.Count(), 4);
  EXPECT_EQ(rows.At(0), (ButtonRow{kButtonKind, "ID_A", f.pictures.File("a.bmp"), 0}));
  EXPECT_EQ(rows.At(1), (ButtonRow{kSeparatorKind, "", "", -1}));
  // A missing file does not fail the refresh. The button stays, but its row shows neither path nor
  // picture.
  EXPECT_EQ(rows.At(2), (ButtonRow{kButtonKind, "ID_GONE", "", -1}));
  EXPECT_EQ(rows.At(3), (ButtonRow{kButtonKind, "ID_WIDE", f.pictures.File("wide.bmp"), 1}));
  EXPECT_EQ(f.editor.Images()->Count(), 3) << "a wide file enters as several pictures";
  EXPECT_EQ(f.editor.Document().Entries()[2].ImageIndex, -1);
  EXPECT_EQ(f.editor.Document().Entries()[3].ImageIndex, 1);
  EXPECT_EQ(f.editor.Preview().buttons,
            (std::vector<PreviewButton>{{false, 0}, {true, -1}, {false, -1}, {false, 1}}));
  const imagekit::Picture& strip = f.editor.Preview().strip;
  // Three buttons of 4 pixels; the separator takes no cell. Column 5 is therefore in the cell of
  // the missing picture, which stays background, and column 9 in that of the wide file, which
  // shows its first picture.
  ASSERT_EQ(strip.Width(), 12) << "one cell per button";
  EXPECT_EQ(strip.PixelColour(1, 1), kRed);
  EXPECT_EQ(strip.PixelColour(0, 0), f.editor.Window().outputBackground);
  EXPECT_EQ(strip.PixelColour(5, 1), f.editor.Window().outputBackground);
  EXPECT_EQ(strip.PixelColour(9, 1), kGreen);
}

// The plain fixture has no button size. The list stays empty although the document has an entry.
TEST(RefreshViews, WithoutAButtonSizeReportsAndLeavesAnEmptyList) {
  EditorFixture f;
  test::SetEntries(f.editor, {ButtonEntry::Button("ID_A")});
  EXPECT_FALSE(RefreshViews(f.editor));
  EXPECT_EQ(f.ui.shown,
            (std::vector<ScriptedUi::Shown>{
                {MessageKind::Error, "Cannot create preview toolbar control\nAborting."}}));
  EXPECT_EQ(f.editor.Rows().Count(), 0);
}

// The name is cut at its first dot, put in capitals, and each byte that is no letter or digit
// becomes an underscore. The two UTF-8 bytes of the accented letter, the space and the bracket
// thus give four underscores. The whole symbol is cut at 64 characters, the longest that an ID
// cell accepts, which drops the last word of the long name.
TEST(ImportImageFile, NamesTheNewButtonAfterTheFile) {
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
    Refreshed f;
    ASSERT_TRUE(RefreshViews(f.editor));
    const std::string path = f.Picture(c.file, {kRed});
    ASSERT_TRUE(ImportPictureButton(f.editor, path, 0, 0)) << c.file;
    EXPECT_EQ(f.editor.Document().Entries(),
              (std::vector<ButtonEntry>{{c.symbol, EntryKind::Button, path, 0, true}}));
    EXPECT_EQ(f.editor.Rows().At(0), (ButtonRow{kButtonKind, c.symbol, path, 0}));
  }
}

// A 2 x 2 picture on the 4 x 3 button is centred: one column each side, the row left over below
// it. The import of a new button says so; the refresh (so also Generate) draws it so quietly.
TEST(ImportImageFile, APictureSmallerThanTheButtonIsCentredOnIt) {
  Refreshed f;
  const std::string small = SavePicture(MakeStrip(2, 2, {kRed}, kCorner), f.pictures.File("s.bmp"));
  test::SetEntries(f.editor, {f.Button("ID_A", small)});
  ASSERT_TRUE(RefreshViews(f.editor));
  EXPECT_TRUE(f.ui.shown.empty());
  EXPECT_EQ(f.editor.Document().Entries()[0].ImageIndex, 0);
  const imagekit::Picture& strip = f.editor.Preview().strip;
  const Rgb back = f.editor.Window().outputBackground;
  // Columns 1 and 2 of rows 1 and 2 hold the picture; row 0 is the one left over below it.
  for (const auto& [x, y] : {std::pair{2, 2}, {2, 1}, {1, 2}}) {
    EXPECT_EQ(strip.PixelColour(x, y), kRed) << x << "," << y;
  }
  // (1, 1) is inside the picture: its lower left pixel, which shows the background. The other
  // three lie outside it.
  for (const auto& [x, y] : {std::pair{1, 1}, {0, 1}, {3, 2}, {2, 0}}) {
    EXPECT_EQ(strip.PixelColour(x, y), back) << x << "," << y;
  }
  ASSERT_TRUE(ImportPictureButton(f.editor, small, 1, -1));
  // The same file is loaded a second time and gets its own index; the first button's picture is
  // not shared.
  EXPECT_EQ(f.editor.Document().Entries()[1].ImageIndex, 1);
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
  for (const bool autoResize : {false, true}) {
    SCOPED_TRACE(autoResize);
    Refreshed f;
    f.editor.Options().autoResize = autoResize;
    const std::string svg = f.pictures.Write("halves.svg", kHalvesSvg);
    ASSERT_TRUE(RefreshViews(f.editor));
    ASSERT_TRUE(ImportPictureButton(f.editor, svg, 0, -1));
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(f.editor.Document().Entries()[0].ImageFile, svg) << "no resized copy";
    // The import filled the image list; this refresh draws the strip from the stored path again.
    ASSERT_TRUE(RefreshViews(f.editor));
    const imagekit::Picture& strip = f.editor.Preview().strip;
    ASSERT_EQ(strip.Width(), 4);
    const Rgb back = f.editor.Window().outputBackground;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        // Row 2 is the top one. The blue rectangle is 2 of the 6 units high, which is one of the 3
        // pixel rows, so the right half shows background in rows 0 and 1.
        const Rgb want = x < 2 ? kRed : y == 2 ? kBlue : back;
        EXPECT_EQ(strip.PixelColour(x, y), want) << x << "," << y;
      }
    }
  }
}

TEST(ImportImageFile, ImportsNothingWithoutAnImageListOrAReadablePicture) {
  Refreshed f;
  const std::string path = f.Picture("a.bmp", {kRed});
  // The file is readable, but no refresh has made an image list yet. The next two calls have the
  // list and fail on the file.
  EXPECT_EQ(ImportImageFile(f.editor, path, -1), -1);
  ASSERT_TRUE(RefreshViews(f.editor));
  EXPECT_EQ(ImportImageFile(f.editor, f.pictures.Write("x.bmp", "text"), -1), -1);
  EXPECT_EQ(ImportImageFile(f.editor, "", -1), -1);
  EXPECT_EQ(f.editor.Rows().Count(), 0);
}

// Column 0 is the type and column 1 the symbol. Rows are filled by hand because nothing is
// refreshed here, so rows and entries must be set up to agree.
TEST(CellEdits, TypeAndIdCellsChangeTheirEntries) {
  EditorFixture f;
  ButtonEntry pictured = ButtonEntry::Button("ID_A");
  pictured.ImageFile = "/x/a.bmp";
  pictured.ImageIndex = 0;
  test::SetEntries(f.editor, {pictured, ButtonEntry::Separator()});
  f.editor.Rows().Append(ButtonRow{kButtonKind, "ID_A", "/x/a.bmp", 0});
  f.editor.Rows().Append(ButtonRow{kSeparatorKind, "", "", -1});

  // The edit counts as handled although it leaves the separator's entry as it was.
  EXPECT_TRUE(CellChanged(f.editor, 1, 1, " my cmd "));
  EXPECT_EQ(f.editor.Document().Entries()[1], ButtonEntry::Separator())
      << "a separator keeps no symbol";
  // The outer blanks are trimmed and the inner one becomes an underscore; unlike an imported file
  // name, the text keeps its case.
  EXPECT_TRUE(CellChanged(f.editor, 0, 1, " my cmd "));
  EXPECT_EQ(f.editor.Document().Entries()[0].Command, "my_cmd");
  EXPECT_TRUE(f.editor.Document().Entries()[0].IsNew);
  EXPECT_EQ(f.editor.Rows().At(0).id, " my cmd ") << "the cell shows the typed text";

  // Turning a button into a separator drops its symbol, file and picture index. Turning it back
  // does not restore them.
  EXPECT_TRUE(CellChanged(f.editor, 0, 0, kSeparatorKind));
  EXPECT_EQ(f.editor.Document().Entries()[0],
            (ButtonEntry{"", EntryKind::Separator, "", -1, true}));
  EXPECT_EQ(f.editor.Rows().At(0), (ButtonRow{kSeparatorKind, "", "", -1}));
  EXPECT_TRUE(CellChanged(f.editor, 0, 0, kButtonKind));
  EXPECT_EQ(f.editor.Document().Entries()[0],
            (ButtonEntry{"IDR_BUTTON_2", EntryKind::Button, "", -1, true}))
      << "a separator made a button gets a symbol as a new button does";
  EXPECT_EQ(f.editor.Rows().At(0).id, "IDR_BUTTON_2");
  // Row 0 already has IDR_BUTTON_2, so this one gets a further suffix to keep the two symbols
  // apart.
  EXPECT_TRUE(CellChanged(f.editor, 1, 0, kButtonKind));
  EXPECT_EQ(f.editor.Document().Entries()[1].Command, "IDR_BUTTON_2_2");

  // The picture column is not changed through this call, and row 5 does not exist.
  EXPECT_FALSE(CellChanged(f.editor, 0, 2, "/y.bmp"));
  EXPECT_FALSE(CellChanged(f.editor, 5, 1, "ID_X"));
}

TEST(CellEdits, AnIdThatIsNoSymbolIsRefusedAndTheCellGetsTheSymbolBack) {
  EditorFixture f;
  test::SetEntries(f.editor, {ButtonEntry::Button("ID_A")});
  f.editor.Rows().Append(ButtonRow{kButtonKind, "ID_A", "", -1});
  // Refused are text that is empty once trimmed, a leading digit, characters other than letters,
  // digits, underscores and blanks, 65 characters, and the _APS_ prefix, which resource.h uses for
  // the resource editor's own values.
  for (const std::string& text : {std::string(""), std::string("   "), std::string("9LIVES"),
                                  std::string("ID-A"), std::string("file:///home/me/open.png\r\n"),
                                  std::string(65, 'A'), std::string("_APS_NEXT_COMMAND_VALUE")}) {
    f.editor.Rows().At(0).id = text;  // what the list view shows after the edit
    EXPECT_FALSE(CellChanged(f.editor, 0, 1, text)) << text;
    EXPECT_EQ(f.editor.Document().Entries()[0], ButtonEntry::Button("ID_A")) << text;
    EXPECT_EQ(f.editor.Rows().At(0).id, "ID_A") << text;
  }
  EXPECT_TRUE(CellChanged(f.editor, 0, 1, std::string(64, 'A')));
}

// Judges unfinished text, so it is looser than the check on a finished cell: an empty text or _APS
// can still grow into a symbol, while a leading digit, a hyphen or the full _APS_ prefix cannot be
// mended by typing on.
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

// Four pixels come off first, then the rest is divided by 100 without its remainder: 404 gives 4,
// times 25, 30 and 45. For 103 the remaining 99 give 0, so each column gets width 0.
TEST(ListColumns, WidthsComeInWholeHundredths) {
  EXPECT_EQ(ButtonColumnWidths(404), (std::array<int, 3>{100, 120, 180}));
  EXPECT_EQ(ButtonColumnWidths(103), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(StringColumnWidths(404), (std::array<int, 2>{180, 120}));
  EXPECT_EQ(StringColumnWidths(103), (std::array<int, 2>{0, 0}));
  EXPECT_EQ(LibraryColumnWidth(140), 136);
}

}  // namespace
}  // namespace morvane
