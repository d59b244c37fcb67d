/*
 * Checks how the strip picture named in a resource script is cut into a bitmap file per button,
 * and what the editor's document, rows, preview and messages hold afterwards. The tests write a
 * small project into a temporary folder, then either pass the script's lines to LoadToolbarBitmap
 * or set the script path and toolbar id in the editor and call ScanToolbar. Pixel rows count from
 * the bottom, so (0, 0) is a cell's bottom-left pixel, which MakeStrip gives the corner colour,
 * while (1, 1) shows the button's own colour. Script and strip must be on disk before the load.
 */
#include "editing/toolbar_loading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "base/paths.h"
#include "base/text_file.h"
#include "base/text_lines.h"
#include "bitmaps/strip_depth.h"
#include "bitmaps/strip_reduction.h"
#include "editing/button_list_editing.h"
#include "editing/new_toolbar.h"
#include "editing/scan_command.h"
#include "editing/script_opening.h"
#include "editing/view_refresh.h"
#include "editor_fixture.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/picture_loading.h"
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

// A project with a two-button toolbar (and a separator between) whose strip is res/tools.bmp.
struct Project {
  TempDir dir;
  std::string script;
  // The text goes between BEGIN and END as it is, so each line in it must bring its own line end.
  // The constructor makes the res folder but no strip: a test saves the strip it needs, or leaves
  // it out to see the load fail.
  explicit Project(
      const std::string& buttons = "    BUTTON ID_A\r\n    SEPARATOR\r\n    BUTTON ID_B\r\n") {
    std::filesystem::create_directories(dir.Path() / "res");
    script = dir.Write("app.rc",
                       "IDR_TOOLS BITMAP \"res\\\\Tools.bmp\"\r\n"
                       "IDR_TOOLS TOOLBAR 4, 3\r\nBEGIN\r\n" +
                           buttons + "END\r\n");
  }
  // Saves the cells side by side, each 4 x 3 as the script's TOOLBAR line says, so two colours
  // give a picture of 8 x 3 pixels.
  std::string Strip(const std::string& name, const std::vector<Rgb>& cells) {
    return SavePicture(MakeStrip(4, 3, cells, kCorner), dir.File("res/" + name));
  }
};

// LoadToolbarBitmap on the script file's lines; an unreadable script gives no lines.
bool LoadScript(Editor& editor, const std::string& script, const std::string& toolbarId) {
  std::string bytes;
  ReadFileBytes(script, bytes);
  // The script's path and the toolbar id are passed as arguments, so these tests need not set them
  // in the editor as the ScanToolbar tests do.
  return LoadToolbarBitmap(editor, script, ViewLines(bytes).lines, toolbarId);
}

// An unreadable file gives 1, 2, 3, which is none of the button colours, so a comparison with an
// expected colour fails instead of dereferencing an empty result.
Rgb FileColour(const std::string& path, int x, int y) {
  const auto picture = imagekit::LoadPicture(path);
  return picture ? picture->PixelColour(x, y) : Rgb{1, 2, 3};
}

TEST(LoadToolbarBitmap, CutsTheStripIntoOneFilePerButton) {
  Project project;
  project.Strip("tools.bmp", {kRed, kGreen});
  EditorFixture f;
  ASSERT_TRUE(LoadScript(f.editor, project.script, "IDR_TOOLS"));
  const std::string strip = project.dir.File("res/tools.bmp");
  // The script writes the name as Tools.bmp relative to itself; the path kept is the full one,
  // spelled in lower case like the file that was saved.
  EXPECT_EQ(f.editor.Paths().bitmapPath, strip);
  EXPECT_EQ(f.editor.Window().bitmapFileText, strip);
  // The variant paths are the strip's path with a suffix before the extension. They are set
  // although none of these three files exists in this project.
  EXPECT_EQ(f.editor.Paths().trueColorBitmapPath, project.dir.File("res/tools_TC.bmp"));
  EXPECT_EQ(f.editor.Paths().grayedBitmapPath, project.dir.File("res/tools_GR.bmp"));
  EXPECT_EQ(f.editor.Paths().hotBitmapPath, project.dir.File("res/tools_HT.bmp"));
  ASSERT_EQ(f.editor.Document().Entries().size(), 3u);
  // ImageIndex counts pictures, not entries: the separator takes no cell and has -1, so the third
  // entry gets cell 1.
  EXPECT_EQ(f.editor.Document().Entries()[0].ImageIndex, 0);
  EXPECT_EQ(f.editor.Document().Entries()[1].ImageIndex, -1);
  EXPECT_EQ(f.editor.Document().Entries()[1].ImageFile, "");
  EXPECT_EQ(f.editor.Document().Entries()[2].ImageIndex, 1);
  EXPECT_EQ(f.editor.Document().Entries()[2].ImageFile, f.WorkFile("ID_B.bmp"));
  EXPECT_EQ(FileColour(f.WorkFile("ID_A.bmp"), 1, 1), kRed);
  EXPECT_EQ(FileColour(f.WorkFile("ID_A.bmp"), 0, 0), kCorner)
      << "transparent pixels keep the mask colour";
  EXPECT_EQ(FileColour(f.WorkFile("ID_B.bmp"), 1, 1), kGreen);
  ASSERT_EQ(f.editor.Rows().Count(), 3);
  EXPECT_EQ(f.editor.Rows().At(1), (ButtonRow{kSeparatorKind, "", "", -1}));
  EXPECT_EQ(f.editor.Rows().At(2), (ButtonRow{kButtonKind, "ID_B", f.WorkFile("ID_B.bmp"), 1}));
}

// A script named without a folder is in the current one, and so is the strip it names.
TEST(LoadToolbarBitmap, AScriptWithoutAFolderFindsItsStripInTheCurrentFolder) {
  Project project;
  project.Strip("tools.bmp", {kRed, kGreen});
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(project.dir.Path());
  EditorFixture f;
  const bool loaded = LoadScript(f.editor, "app.rc", "IDR_TOOLS");
  // Restored before the first assertion that can leave the test, since otherwise a failed load
  // would let later tests run inside this temporary folder.
  std::filesystem::current_path(before);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(FileColour(f.WorkFile("ID_A.bmp"), 1, 1), kRed);
}

// Two cells of 4 x 3 pixels, each a colour of its own, more than a 16-colour strip keeps.
imagekit::Picture TrueColourCells() {
  // The 24 pixels start out distinct; making the bottom-left pixel of both cells the corner colour
  // still leaves 22 others, more than the 16 a 4-bit palette can hold.
  imagekit::Picture picture = test::DistinctColours(8, 3, 0);
  picture.SetPixelColour(0, 0, kCorner);
  picture.SetPixelColour(4, 0, kCorner);
  return picture;
}

TEST(LoadToolbarBitmap, PrefersTheTrueColourVariantAndFallsBackWhenItIsUnreadable) {
  Project project;
  const imagekit::Picture trueColours = TrueColourCells();
  // Both files show the same picture, the strip cut to 4 bits and the variant in full colour, so
  // the colour of a button's file tells which of the two was read.
  SavePicture(ReduceKeepingBackground(trueColours, 4, kCorner), project.dir.File("res/tools.bmp"));
  SavePicture(trueColours, project.dir.File("res/tools_TC.bmp"));
  EditorFixture f;
  ASSERT_TRUE(LoadScript(f.editor, project.script, "IDR_TOOLS"));
  // Pixel (5, 1) of the strip is pixel (1, 1) of the second cell, because that cell starts at x =
  // 4.
  EXPECT_EQ(FileColour(f.WorkFile("ID_B.bmp"), 1, 1), trueColours.PixelColour(5, 1));
  // The pictures come from the variant, yet the recorded format stays that of the strip: 4 bits,
  // no alpha.
  EXPECT_EQ(f.editor.Document().Strip().format, (StripFormat{4, false})) << "the strip's own";
  EXPECT_TRUE(f.ui.shown.empty());

  // The variant still exists but no longer decodes. The load must then succeed from the strip
  // alone.
  project.dir.Write("res/tools_TC.bmp", "not a picture");
  ASSERT_TRUE(LoadScript(f.editor, project.script, "IDR_TOOLS"));
  // This check would also pass if the button's file were unreadable, because FileColour then
  // returns its fallback colour; the comparison with the strip's pixel that follows rules that
  // out.
  EXPECT_NE(FileColour(f.WorkFile("ID_B.bmp"), 1, 1), trueColours.PixelColour(5, 1));
  EXPECT_EQ(FileColour(f.WorkFile("ID_B.bmp"), 1, 1),
            imagekit::LoadPicture(project.dir.File("res/tools.bmp"))->PixelColour(5, 1));
}

TEST(LoadToolbarBitmap, SurplusButtonsGetTheFirstCellAndSharedCommandsKeepTheirOwnFiles) {
  // Three buttons meet two cells. The first two share a command, and the third has folder steps in
  // its command, which must not carry its file out of the work folder.
  Project project("BUTTON ID_A\r\nBUTTON ID_A\r\nBUTTON ..\\\\..\\\\evil\r\n");
  project.Strip("tools.bmp", {kRed, kGreen});
  EditorFixture f;
  ASSERT_TRUE(LoadScript(f.editor, project.script, "IDR_TOOLS"));
  const auto& buttons = f.editor.Document().Entries();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_NE(buttons[0].ImageFile, buttons[1].ImageFile);
  EXPECT_EQ(FileColour(buttons[0].ImageFile, 1, 1), kRed);
  EXPECT_EQ(FileColour(buttons[1].ImageFile, 1, 1), kGreen);
  // There is no cell 2, so the third button shows cell 0, the red one.
  EXPECT_EQ(FileColour(buttons[2].ImageFile, 1, 1), kRed);
  EXPECT_EQ(SplitPath(buttons[2].ImageFile).folder, f.Work());
  EXPECT_TRUE(IsExistingFile(buttons[2].ImageFile));
  EXPECT_EQ(f.ui.shown, (std::vector<ScriptedUi::Shown>{
                            {MessageKind::Warning,
                             "The bitmap " + project.dir.File("res/tools.bmp") +
                                 " holds 2 pictures for 3 buttons; these show a copy of the first "
                                 "one: " +
                                 buttons[2].Command + "."}}));
}

TEST(LoadToolbarBitmap, ACommandLikeADuplicatesFileNameGetsAFileOfItsOwn) {
  // The second ID_A can't share ID_A.bmp with the first, and the third command looks like a name
  // made for such a duplicate. If both ended in one file, the later picture would replace the
  // earlier and the green check would fail.
  Project project("BUTTON ID_A\r\nBUTTON ID_A\r\nBUTTON ID_A~1\r\n");
  project.Strip("tools.bmp", {kRed, kGreen, kBlue});
  EditorFixture f;
  ASSERT_TRUE(LoadScript(f.editor, project.script, "IDR_TOOLS"));
  const auto& buttons = f.editor.Document().Entries();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_NE(buttons[1].ImageFile, buttons[2].ImageFile);
  EXPECT_EQ(FileColour(buttons[1].ImageFile, 1, 1), kGreen);
  EXPECT_EQ(FileColour(buttons[2].ImageFile, 1, 1), kBlue);
}

TEST(LoadToolbarBitmap, AButtonSizeNoToolbarCanHaveIsRefusedBeforeAnythingIsMade) {
  struct Case {
    const char* size;
    const char* message;
  };
  // The allowed range is 1 to 256 for both sides. The cases break it by width alone, by both
  // sides, by a negative width, and by heights of 0 and 257, just outside either end.
  for (const Case& c :
       {Case{"65535, 15", "Buttons of 65535 x 15"},
        Case{"20000, 20000", "Buttons of 20000 x 20000"}, Case{"-4, 3", "Buttons of -4 x 3"},
        Case{"16, 0", "Buttons of 16 x 0"}, Case{"16, 257", "Buttons of 16 x 257"}}) {
    TempDir dir;
    const std::string script =
        dir.Write("app.rc", std::string("IDR_TOOLS BITMAP \"tools.bmp\"\r\nIDR_TOOLS TOOLBAR ") +
                                c.size + "\r\nBEGIN\r\n    BUTTON ID_A\r\nEND\r\n");
    // The strip exists and is readable, so the size is the only reason left for the refusal.
    SavePicture(MakeStrip(4, 3, {kRed}, kCorner), dir.File("tools.bmp"));
    EditorFixture f;
    EXPECT_FALSE(LoadScript(f.editor, script, "IDR_TOOLS")) << c.size;
    EXPECT_EQ(f.ui.shown, (std::vector<ScriptedUi::Shown>{
                              {MessageKind::Error,
                               std::string(c.message) +
                                   " pixels are not possible: a button is 1 to 256 pixels wide and "
                                   "high.\nAborting."}}))
        << c.size;
    // The refusal has to come before the image list is created and before anything is written to
    // the fixture's temporary folder.
    EXPECT_FALSE(f.editor.Images()) << c.size;
    EXPECT_TRUE(std::filesystem::is_empty(f.temp.Path())) << c.size;
  }
}

TEST(LoadToolbarBitmap, TheMaskColourFollowsTheCheckBoxes) {
  Project project("BUTTON ID_A\r\n");
  project.Strip("tools.bmp", {kRed});
  // With useCorner the mask is the colour of pixel (0, 0), so that pixel is transparent and the
  // red (1, 1) is not. Without it the mask is importBackground, here red, and the two results
  // swap.
  for (bool useCorner : {true, false}) {
    EditorFixture f;
    f.editor.Window().useCorner = useCorner;
    f.editor.Window().importBackground = kRed;
    ASSERT_TRUE(LoadScript(f.editor, project.script, "IDR_TOOLS"));
    const auto& images = *f.editor.Images();
    EXPECT_EQ(images.IsTransparent(0, 0, 0), useCorner);
    EXPECT_EQ(images.IsTransparent(0, 1, 1), !useCorner);
  }
}

// A 32-bit strip with alpha, cells of 4 x 3: cell 0 transparent black but for an opaque red, an
// opaque grey of the import background and a half-transparent blue; cell 1 wholly transparent;
// cell 2, beyond the two buttons, opaque green with one transparent pixel.
imagekit::Picture AlphaStrip() {
  imagekit::Picture strip(12, 3, 24);
  strip.EnableAlpha();
  // All alpha is set to 0 first, so the pixels put afterwards are the only ones that can be seen.
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 12; ++x) strip.SetPixelAlpha(x, y, 0);
  }
  const auto put = [&](int x, int y, Rgb colour, std::uint8_t alpha) {
    strip.SetPixelColour(x, y, colour);
    strip.SetPixelAlpha(x, y, alpha);
  };
  put(1, 1, kRed, 255);
  // This pixel has the import background's colour but is opaque. Masking by colour would lose it;
  // reading the alpha keeps it.
  put(2, 1, kDefaultBackground, 255);
  put(3, 2, kBlue, 128);
  for (int y = 0; y < 3; ++y) {
    for (int x = 8; x < 12; ++x) put(x, y, kGreen, 255);
  }
  put(8, 0, kGreen, 0);
  return strip;
}

TEST(ScanToolbar, AStripWithAlphaKeepsItsTransparencyThroughTheButtonFiles) {
  Project project;
  imagekit::SaveBmp32(AlphaStrip(), project.dir.File("res/tools.bmp"));
  EditorFixture f;
  f.editor.Paths().scriptPath = project.script;
  f.editor.Window().toolbarIdText = "IDR_TOOLS";
  // White differs from the import background, so the preview shows whether a pixel was taken as
  // transparent or merely has that background's colour.
  f.editor.Window().outputBackground = Rgb{255, 255, 255};
  ASSERT_TRUE(ScanToolbar(f.editor));
  EXPECT_EQ(f.editor.Document().Strip().format, (StripFormat{32, true}));
  const imagekit::ImageList& images = *f.editor.Images();
  EXPECT_TRUE(images.IsTransparent(0, 0, 0));
  EXPECT_FALSE(images.IsTransparent(0, 2, 1)) << "an opaque pixel of the import background stays";
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(images.IsTransparent(1, x, y)) << x << "," << y;
  }
  const auto file = imagekit::LoadPicture(f.editor.Document().Entries()[0].ImageFile);
  ASSERT_TRUE(file);
  // The half-transparent value must survive in the file. Reducing it to a mask would leave just 0
  // or 255.
  EXPECT_EQ(file->PixelAlpha(3, 2), 128) << "the button's file keeps the alpha";

  const imagekit::Picture& shown = f.editor.Preview().strip;
  ASSERT_EQ(shown.Width(), 12) << "two buttons and the cell beyond them";
  EXPECT_EQ(shown.PixelColour(0, 0), (Rgb{255, 255, 255})) << "transparent is the background";
  EXPECT_EQ(shown.PixelColour(2, 1), kDefaultBackground);
  // Blue with alpha 128 over white: red and green become 255 x (255 - 128) / 255 = 127, while blue
  // stays 255.
  EXPECT_EQ(shown.PixelColour(3, 2), (Rgb{127, 127, 255})) << "blended onto the background";
  EXPECT_EQ(shown.PixelColour(5, 1), (Rgb{255, 255, 255}));
  EXPECT_EQ(shown.PixelColour(8, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(shown.PixelColour(9, 0), kGreen);
}

// The cells are the top rows of a taller strip, as Windows draws them; what follows the buttons'
// cells is kept for Generate.
TEST(LoadToolbarBitmap, CutsATallerStripToItsTopRowsAndKeepsTheCellsBeyondTheButtons) {
  Project project;
  imagekit::Picture strip = MakeStrip(4, 4, {kRed, kGreen, kBlue}, kCorner);
  // Row 0 is the bottom one. The cells are 3 high and the strip 4, so rows 1 to 3 are kept and
  // this one must not show up. It also overwrites the corner pixels MakeStrip put there.
  for (int x = 0; x < 12; ++x) strip.SetPixelColour(x, 0, Rgb{1, 2, 3});  // the row below
  SavePicture(strip, project.dir.File("res/tools.bmp"));
  EditorFixture f;
  ASSERT_TRUE(LoadScript(f.editor, project.script, "IDR_TOOLS"));
  EXPECT_EQ(f.editor.Document().Strip().format, (StripFormat{24, false}));
  // Two buttons, but three pictures: the list also holds the blue cell beyond them.
  ASSERT_EQ(f.editor.Images()->Count(), 3);
  // Row 0 of the cut cell is row 1 of the strip, hence red. Drawn on the corner colour, a
  // transparent pixel would show that colour instead.
  EXPECT_EQ(f.editor.Images()->Draw(0, kCorner).PixelColour(0, 0), kRed);
  EXPECT_EQ(FileColour(f.WorkFile("ID_A.bmp"), 0, 0), kRed);
  const imagekit::Picture& extra = f.editor.Document().Strip().extraCells;
  // The strip is 12 wide and the two buttons use 8, so 4 columns remain, cut to the button height
  // like the rest.
  ASSERT_EQ(extra.Width(), 4);
  ASSERT_EQ(extra.Height(), 3);
  EXPECT_EQ(extra.PixelColour(1, 0), kBlue);
  EXPECT_EQ(extra.PixelColour(0, 2), kBlue);
}

TEST(LoadToolbarBitmap, AStripNarrowerThanOneButtonIsReported) {
  Project project;
  const std::string path =
      SavePicture(MakeStrip(3, 3, {kRed}, kCorner), project.dir.File("res/tools.bmp"));
  EditorFixture f;
  // A strip too narrow for even one button is a warning, not a failure: the load returns true and
  // the image list is empty.
  ASSERT_TRUE(LoadScript(f.editor, project.script, "IDR_TOOLS"));
  EXPECT_EQ(
      f.ui.shown,
      (std::vector<ScriptedUi::Shown>{{MessageKind::Warning, NarrowStripMessage(path, 3, 4)}}));
  EXPECT_EQ(f.editor.Images()->Count(), 0);
  // The check above builds its expected text with NarrowStripMessage itself and would accept any
  // wording, so the text is spelled out here.
  EXPECT_EQ(NarrowStripMessage(path, 3, 4),
            "The bitmap " + path +
                " is 3 pixels wide, narrower than one button (4 pixels): no button gets a picture "
                "from it.");
}

TEST(LoadToolbarBitmap, FailuresAndTheirMessages) {
  Project project;
  EditorFixture f;
  // An empty toolbar id fails without a message; the next call has a valid id but finds no strip
  // on disk and reports an error.
  EXPECT_FALSE(LoadScript(f.editor, project.script, ""));
  EXPECT_TRUE(f.ui.shown.empty());
  EXPECT_FALSE(LoadScript(f.editor, project.script, "IDR_TOOLS"));
  EXPECT_EQ(f.ui.shown,
            (std::vector<ScriptedUi::Shown>{
                {MessageKind::Error, "cannot load default toolbar bitmap.\nAborting."}}));
  // LoadToolbarBitmap leaves the parsed entries in the document when the picture fails, while the
  // rows stay empty. ScanToolbar clears the entries in that case, as
  // AFailedScanLeavesNoToolbarAndNoViewOfTheOldOne checks.
  EXPECT_EQ(f.editor.Document().Entries().size(), 3u) << "the parsed entries stay";
  EXPECT_EQ(f.editor.Rows().Count(), 0);
}

TEST(ScanToolbar, FillsTheRowsAndThePreview) {
  Project project;
  imagekit::Picture strip = MakeStrip(4, 3, {kRed, kGreen}, kCorner);
  // Pixel (4, 0) is the second cell's bottom-left. Were each button's file masked by its own
  // corner pixel, this wholly green button would turn transparent.
  strip.SetPixelColour(4, 0, kGreen);  // a button that fills its whole cell
  SavePicture(strip, project.dir.File("res/tools.bmp"));
  EditorFixture f;
  f.editor.Paths().scriptPath = project.script;
  f.editor.Window().toolbarIdText = "IDR_TOOLS";
  ASSERT_TRUE(ScanToolbar(f.editor));
  EXPECT_EQ(f.editor.Document().ToolbarId(), "IDR_TOOLS");
  EXPECT_FALSE(f.editor.Document().IsNew()) << "Generate replaces its block";
  EXPECT_EQ(f.editor.Rows().Count(), 3);
  EXPECT_EQ(f.editor.Rows().At(2).id, "ID_B");
  // A preview button holds whether it is a separator and which picture it shows, -1 for none.
  EXPECT_EQ(f.editor.Preview().buttons,
            (std::vector<PreviewButton>{{false, 0}, {true, -1}, {false, 1}}));
  EXPECT_TRUE(f.editor.Preview().visible);
  EXPECT_EQ(f.editor.Preview().strip.Width(), 8);
  EXPECT_EQ(f.editor.Preview().strip.PixelColour(5, 1), kGreen);
  EXPECT_EQ(f.editor.Preview().strip.PixelColour(4, 0), kGreen)
      << "a button's own file keeps the strip's transparent colour, not its corner pixel";
  EXPECT_EQ(f.editor.Preview().strip.PixelColour(0, 0), f.editor.Window().outputBackground);
  // The button width from the script's TOOLBAR 4, 3 line.
  EXPECT_EQ(f.editor.Window().rxText, "4");
}

// Save proposes the depth the strip has, so that a plain Save does not make a 24-bit strip 16
// colours.
TEST(ScanToolbar, SaveProposesTheStripsOwnDepth) {
  // The first pair names its type and the braced ones after it take that type, so the first must
  // stay spelled out.
  for (const auto& [bits, choice] : {std::pair{4, DepthChoice::Colours16},
                                     {8, DepthChoice::Colours256},
                                     {24, DepthChoice::TrueColour}}) {
    Project project;
    imagekit::Picture strip = MakeStrip(4, 3, {kRed, kGreen}, kCorner);
    // MakeStrip gives a 24-bit picture, which is why the 24-bit case is saved without conversion.
    if (bits < 24) strip = ReduceKeepingBackground(strip, bits, kCorner);
    SavePicture(strip, project.dir.File("res/tools.bmp"));
    EditorFixture f;
    // Cleared so that the expected choice has to come from the scan and not from the window's
    // initial value.
    f.editor.Window().depthSelection = -1;
    f.editor.Paths().scriptPath = project.script;
    f.editor.Window().toolbarIdText = "IDR_TOOLS";
    ASSERT_TRUE(ScanToolbar(f.editor)) << bits;
    EXPECT_EQ(f.editor.Window().depthSelection, static_cast<int>(choice)) << bits;
  }
}

// The project's toolbar, with a red and a green button, scanned by the fixture's editor.
bool ScanRedAndGreen(Project& project, EditorFixture& f) {
  project.Strip("tools.bmp", {kRed, kGreen});
  f.editor.Paths().scriptPath = project.script;
  f.editor.Window().toolbarIdText = "IDR_TOOLS";
  return ScanToolbar(f.editor);
}

TEST(ScanToolbar, AButtonFileChangedAfterTheScanIsReadAgainByTheNextRefresh) {
  Project project;
  EditorFixture f;
  ASSERT_TRUE(ScanRedAndGreen(project, f));
  const std::string file = f.editor.Document().Entries()[2].ImageFile;
  // Read before the file is rewritten. Both writes could fall into one tick of the file clock, so
  // the new time is set to one second after this one.
  const auto written = std::filesystem::last_write_time(file);
  // Same size, so only the time tells the files apart.
  SavePicture(MakeStrip(4, 3, {kBlue}, kCorner), file);
  std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
  ASSERT_TRUE(RefreshViews(f.editor));
  // Entry 2 is the second picture, as the separator has none, so it is drawn from x = 4 on.
  EXPECT_EQ(f.editor.Preview().strip.PixelColour(5, 1), kBlue);
  EXPECT_EQ(f.editor.Preview().strip.PixelColour(1, 1), kRed) << "the unchanged file";
}

TEST(ScanToolbar, AFailedScanLeavesNoToolbarAndNoViewOfTheOldOne) {
  Project project;
  EditorFixture f;
  ASSERT_TRUE(ScanRedAndGreen(project, f));
  // The first scan succeeded, so whatever is checked below was filled and must have been emptied
  // by the failing one.
  std::filesystem::remove(project.dir.File("res/tools.bmp"));
  EXPECT_FALSE(ScanToolbar(f.editor));
  EXPECT_TRUE(f.editor.Document().Entries().empty()) << "parsed, but without pictures";
  EXPECT_EQ(f.editor.Rows().Count(), 0);
  EXPECT_EQ(f.editor.Preview().visible, false);
  EXPECT_TRUE(f.editor.Preview().buttons.empty());
  EXPECT_EQ(f.editor.Preview().strip.Width(), 0);
  EXPECT_EQ(f.editor.Document().ToolbarId(), "") << "Generate has no block to replace";
}

TEST(ResetToolbarState, NewAndOpenClearThePreviewWithTheList) {
  Project project;
  project.Strip("tools.bmp", {kRed, kGreen});
  using Action = std::function<bool(Editor&)>;
  const Action open = [&](Editor& editor) { return OpenDocument(editor, project.script); };
  // BeginNewToolbar is wrapped so that both list elements have the same type. Each action gets a
  // fresh editor with a scanned toolbar, while the project on disk is shared.
  for (const Action& action : {open, Action(BeginNewToolbar)}) {
    EditorFixture f;
    f.editor.Paths().scriptPath = project.script;
    f.editor.Window().toolbarIdText = "IDR_TOOLS";
    ASSERT_TRUE(ScanToolbar(f.editor));
    ASSERT_TRUE(f.editor.Preview().visible);
    ASSERT_TRUE(action(f.editor));
    EXPECT_FALSE(f.editor.Preview().visible);
    EXPECT_TRUE(f.editor.Preview().buttons.empty());
    EXPECT_EQ(f.editor.Preview().strip.Width(), 0);
    EXPECT_EQ(f.editor.Rows().Count(), 0);
    EXPECT_EQ(f.editor.Document().ToolbarId(), "");
    // Drops messages the action itself may have shown, so the last check sees those of MoveEntry
    // alone.
    f.ui.shown.clear();
    // Positions 0 and 2 were valid in the three-entry toolbar scanned before; now the list is
    // empty and the call must do nothing.
    MoveEntry(f.editor, 0, 2);  // what a drag on the old preview would ask
    EXPECT_TRUE(f.editor.Document().Entries().empty());
    EXPECT_TRUE(f.ui.shown.empty()) << "nothing to move, nothing to refresh";
  }
}

TEST(ScanToolbar, FailsWithAWarningAndAsksFirstForANewToolbar) {
  EditorFixture f;
  // An id of blanks counts as no toolbar to scan.
  f.editor.Window().toolbarIdText = " ";
  EXPECT_FALSE(ScanToolbar(f.editor));
  EXPECT_EQ(f.ui.shown,
            (std::vector<ScriptedUi::Shown>{{MessageKind::Warning, "Cannot scan resource file"}}));

  f.ui.shown.clear();
  // The id is still blank, so a scan that went on after the question would add the warning seen
  // above. The question being the only message shows that the scan stopped there.
  f.editor.Document().MarkNew();
  EXPECT_FALSE(ScanToolbar(f.editor));
  EXPECT_EQ(
      f.ui.shown,
      (std::vector<ScriptedUi::Shown>{
          {MessageKind::Plain,
           "You are currently working on a new toolbar.\nDo you want really scan resource?"}}));
}

}  // namespace
}  // namespace morvane
