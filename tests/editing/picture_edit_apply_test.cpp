/*
 * Checks both directions of picture editing: opening a button's file as a working picture with
 * transparent pixels, and writing an edited picture to a new file that the button then shows.
 * Pictures are written as art, one letter for a pixel and a dot for a transparent one, with the
 * top row first. A file holds its transparent pixels in a mask colour, which
 * CutFiles().maskColours records by path; a file without a record has its transparent colour
 * worked out from the corner pixel or the import background.
 */
#include "editing/picture_edit_apply.h"

#include <gtest/gtest.h>

#include "base/paths.h"
#include "editing/view_refresh.h"
#include "editor_fixture.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/picture_loading.h"
#include "pixel_art.h"

namespace morvane {
namespace {

using imagekit::Rgb;
using test::Art;
using test::EditorFixture;
using test::FromArt;
using test::ToArt;

constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kSilver{192, 192, 192};
constexpr Rgb kYellow{255, 255, 0};

// A toolbar of 3 x 2 buttons whose pictures are files of the temp folder.
struct ButtonPictures : EditorFixture {
  ButtonPictures() {
    test::SetToolbar(editor, 3, 2, editor.Document().Entries());
    // Unlike the mask colours used here, so a strip pixel in yellow can only come from a
    // transparent pixel filled with the output background.
    editor.Window().outputBackground = kYellow;
  }
  // A file of the art with its transparent pixels in the mask colour.
  std::string File(const std::string& name, const Art& art, Rgb mask) {
    const std::string path = temp.File(name);
    // A plain BMP has no transparency of its own, so the dots are flattened to the mask colour.
    // The mask is not recorded here: a test that wants it known must add it to maskColours itself.
    imagekit::SaveBmp(imagekit::FlattenWorkingPicture(FromArt(art), mask), path);
    return path;
  }
  void AddButton(const std::string& command, const std::string& file) {
    ButtonEntry entry = ButtonEntry::Button(command);
    entry.ImageFile = file;
    test::AppendEntry(editor, entry);
  }
  Art Opened(int entry) {
    const std::optional<imagekit::Picture> picture = PictureToEdit(editor, entry);
    // An entry without a picture to edit gives the one-row art "none", which cannot be mistaken
    // for a transparent 3 x 2 picture.
    return picture ? ToArt(*picture) : Art{"none"};
  }
  // A cell of the image list as the button shows it.
  Art Cell(int index) {
    const imagekit::ImageList& images = *editor.Images();
    imagekit::Picture working =
        imagekit::MakeWorkingPicture(images.CellWidth(), images.CellHeight());
    const imagekit::Picture colours = images.Draw(index);
    for (int y = 0; y < working.Height(); ++y) {
      for (int x = 0; x < working.Width(); ++x) {
        // Skipped pixels keep the transparent state of the fresh working picture, so the result
        // compares directly with art that has dots.
        if (images.IsTransparent(index, x, y)) continue;
        imagekit::PaintPixel(working, x, y, imagekit::OpaqueInk(colours.PixelColour(x, y)));
      }
    }
    return ToArt(working);
  }
};

TEST(PictureToEditTest, MaskColourPixelsOfTheFileAreTransparent) {
  ButtonPictures f;
  // Cut from a strip whose mask was magenta: the corner pixel does not decide.
  const std::string cut = f.File("cut.bmp", {"r.s", "s.k"}, kMagenta);
  // With the mask recorded, the silver bottom-left pixel stays a drawn pixel and the two magenta
  // ones become the dots.
  f.editor.CutFiles().maskColours[cut] = kMagenta;
  f.AddButton("ID_CUT", cut);
  // Imported: the corner rule, here the bottom-left pixel (silver).
  f.AddButton("ID_IMPORTED", f.File("imported.bmp", {"r.s", "s.k"}, kMagenta));
  EXPECT_EQ(f.Opened(0), (Art{"r.s", "s.k"}));
  // The file holds "rms" over "smk". Its bottom-left pixel is silver, so both silver pixels turn
  // transparent and the magenta ones are now drawn.
  EXPECT_EQ(f.Opened(1), (Art{"rm.", ".mk"}));
  // With the corner rule off, the import background decides instead, and the same file opens as it
  // was drawn.
  f.editor.Window().useCorner = false;
  f.editor.Window().importBackground = kMagenta;
  EXPECT_EQ(f.Opened(1), (Art{"r.s", "s.k"}));
}

TEST(PictureToEditTest, OpensTheButtonSizeCellOfAnyFile) {
  ButtonPictures f;
  // temp.File gives the same path that File returns below, so the masks can be recorded before the
  // files exist. Neither file has the button's size: one is 4 x 3, the other 3 x 1.
  f.editor.CutFiles().maskColours[f.temp.File("wide.bmp")] = kMagenta;
  f.editor.CutFiles().maskColours[f.temp.File("low.bmp")] = kMagenta;
  f.AddButton("ID_WIDE", f.File("wide.bmp", {"rgbk", "kbgr", "wwww"}, kMagenta));
  f.AddButton("ID_LOW", f.File("low.bmp", {"rgb"}, kMagenta));
  EXPECT_EQ(f.Opened(0), (Art{"rgb", "kbg"})) << "the top-left cell as shown";
  EXPECT_EQ(f.Opened(1), (Art{"rgb", "..."})) << "missing rows are transparent";
  f.editor.Options().autoResize = true;
  EXPECT_EQ(f.Opened(1), (Art{"rgb", "rgb"})) << "resized to the button size first";
}

TEST(PictureToEditTest, OpensAnSvgDrawnAtTheButtonSize) {
  ButtonPictures f;
  // A 60 x 40 drawing of 2-unit squares, a pixel each on the 3 x 2 button; its bottom-left
  // square is left undrawn, so the corner rule finds the transparent colour there.
  f.AddButton("ID_SVG", f.temp.Write("thirds.svg",
                                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" "
                                     "height=\"40\" viewBox=\"0 0 6 4\">"
                                     "<rect width=\"2\" height=\"2\" fill=\"#ff0000\"/>"
                                     "<rect x=\"2\" width=\"2\" height=\"4\" fill=\"#00ff00\"/>"
                                     "<rect x=\"4\" width=\"2\" height=\"2\" fill=\"#0000ff\"/>"
                                     "</svg>"));
  EXPECT_EQ(f.Opened(0), (Art{"rgb", ".g."}));
}

TEST(PictureToEditTest, ButtonsWithoutAReadablePictureStartTransparent) {
  ButtonPictures f;
  f.AddButton("ID_NONE", "");
  // This path is never written, so the entry names a file that cannot be loaded; it opens just
  // like an entry with no file name.
  f.AddButton("ID_GONE", f.temp.File("gone.bmp"));
  test::AppendEntry(f.editor, ButtonEntry::Separator());
  EXPECT_EQ(f.Opened(0), (Art{"...", "..."}));
  EXPECT_EQ(f.Opened(1), (Art{"...", "..."}));
  EXPECT_EQ(f.Opened(2), Art{"none"}) << "a separator has no picture";
  // The list holds entries 0 to 2, so 3 is just past the end and -1 just before the start.
  EXPECT_EQ(f.Opened(3), Art{"none"});
  EXPECT_EQ(f.Opened(-1), Art{"none"});
  test::SetToolbar(f.editor, 0, 2, f.editor.Document().Entries());
  EXPECT_EQ(f.Opened(0), Art{"none"}) << "no toolbar yet";
}

// One edit to apply: the art drawn, the mask colour of the file it replaces, and the mask colour
// the new file must use.
struct ApplyCase {
  const char* name;
  Art edited;
  Rgb formerMask;
  Rgb written;  // the transparent colour of the new file
};

// gtest finds this by argument-dependent lookup and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const ApplyCase& c, std::ostream* out) {
  *out << c.name;
}

class ApplyEdited : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyEdited, WritesANewFileTheButtonShowsExactly) {
  const ApplyCase& c = GetParam();
  ButtonPictures f;
  const std::string former = f.File("ID_A.bmp", {"...", "..."}, c.formerMask);
  // Recorded so that ApplyEditedPicture can know the former mask colour; the file itself is
  // nothing but that colour.
  f.editor.CutFiles().maskColours[former] = c.formerMask;
  f.AddButton("ID_A", former);
  const std::string formerBytes = test::ReadBytes(former);

  ASSERT_TRUE(ApplyEditedPicture(f.editor, 0, FromArt(c.edited)));
  const std::string written = f.editor.Document().Entries()[0].ImageFile;
  EXPECT_EQ(FolderOfFile(written), f.Work());
  EXPECT_NE(written, former);
  EXPECT_EQ(test::ReadBytes(former), formerBytes) << "the former file stays as it was";
  const auto file = imagekit::LoadPicture(written);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->BitsPerPixel(), 24);
  EXPECT_EQ(ToArt(*file), ToArt(imagekit::FlattenWorkingPicture(FromArt(c.edited), c.written)));
  // The mask must be recorded with the new path, or opening the file again would fall back on the
  // corner rule. For "s.s" over "mss" the former silver is drawn, so the dot is written as 0,255,0
  // and that colour is recorded.
  EXPECT_EQ(f.editor.CutFiles().maskColours.at(written), c.written);

  // Refreshed: the button shows the drawn pixels, the strip its background where transparent.
  EXPECT_EQ(f.Cell(f.editor.Document().Entries()[0].ImageIndex), c.edited);
  EXPECT_EQ(ToArt(f.editor.Preview().strip),
            ToArt(imagekit::FlattenWorkingPicture(FromArt(c.edited), kYellow)));
  EXPECT_EQ(f.Opened(0), c.edited) << "opened again, it is the picture drawn";
  EXPECT_TRUE(f.ui.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ApplyEdited,
    ::testing::Values(
        ApplyCase{"KeepsTheFormerMaskColourWhenFree", {"r.k", ".bw"}, kSilver, kSilver},
        // Drawn in the former mask colour, those pixels must stay opaque.
        ApplyCase{
            "ChoosesAnotherColourWhenTheMaskIsDrawn", {"s.s", "mss"}, kSilver, Rgb{0, 255, 0}},
        ApplyCase{"AllTransparent", {"...", "..."}, kMagenta, kMagenta},
        ApplyCase{"NoTransparentPixel", {"rgb", "kws"}, kMagenta, kMagenta}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplyEditedPictureTest, EachEditGetsAFileOfItsOwn) {
  ButtonPictures f;
  f.AddButton("ID_A", "");
  // Both buttons carry the same command, so a file name made from the command alone would let one
  // edit overwrite the other's picture.
  f.AddButton("ID_A", "");
  ASSERT_TRUE(ApplyEditedPicture(f.editor, 0, FromArt({"r..", "..."})));
  ASSERT_TRUE(ApplyEditedPicture(f.editor, 1, FromArt({".g.", "..."})));
  const std::string first = f.editor.Document().Entries()[0].ImageFile;
  ASSERT_TRUE(ApplyEditedPicture(f.editor, 0, FromArt({"..b", "..."})));
  EXPECT_NE(f.editor.Document().Entries()[0].ImageFile, first);
  EXPECT_NE(f.editor.Document().Entries()[0].ImageFile, f.editor.Document().Entries()[1].ImageFile);
  EXPECT_EQ(f.Opened(1), (Art{".g.", "..."}));
  EXPECT_EQ(f.Opened(0), (Art{"..b", "..."}));
  // The dots read back as silver: that is the transparent colour these buttons get when there is
  // no former file to take one from. The second edit of entry 0 leaves this file on disk.
  EXPECT_EQ(ToArt(*imagekit::LoadPicture(first)), (Art{"rss", "sss"})) << "kept for undo";
}

TEST(ApplyEditedPictureTest, AFileThatCannotBeWrittenIsReportedAndChangesNothing) {
  ButtonPictures f;
  f.AddButton("ID_A", "");
  // The folder is never created, so writing into it fails, and its name can be looked for in the
  // error text.
  f.editor.Paths().tempFolder = f.temp.Folder() + "missing" + PathSeparator();
  EXPECT_FALSE(ApplyEditedPicture(f.editor, 0, FromArt({"r..", "..."})));
  EXPECT_EQ(f.editor.Document().Entries()[0].ImageFile, "");
  ASSERT_EQ(f.ui.shown.size(), 1u);
  EXPECT_EQ(f.ui.shown[0].kind, MessageKind::Error);
  EXPECT_NE(f.ui.shown[0].text.find("missing"), std::string::npos);
  // Index 1 is one past the single entry. The message count must stay at 1, the one left from the
  // failed write above.
  EXPECT_FALSE(ApplyEditedPicture(f.editor, 1, FromArt({"r..", "..."})));
  EXPECT_EQ(f.ui.shown.size(), 1u) << "an entry outside the list is refused silently";
}

}  // namespace
}  // namespace morvane
