/*
 * Checks how a folder of pictures becomes the editor's library list, and how a button's picture is
 * written back into that folder. The name and size helpers are tested alone, then LoadThumbnail on
 * files in a temporary folder, then whole passes through an editor fixture. In those passes the
 * toolbar is set first, a refresh fills the rows, and the fixture's ui object answers and records
 * the questions asked.
 */
#include "library/library_index.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editing/library_commands.h"
#include "editing/view_refresh.h"
#include "editor_fixture.h"
#include "imagekit/picture_loading.h"
#include "imagekit/png_writer.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

using imagekit::PictureFormat;
using imagekit::Rgb;
using test::kCorner;
using test::kRed;
using test::MakeStrip;
using test::SavePicture;

std::vector<std::string> Names(const Editor& editor) {
  std::vector<std::string> names;
  for (const LibraryItem& item : editor.Library().rows.Items()) names.push_back(item.name);
  return names;
}

// A 2 x 1 drawing, red, that leaves nothing of its own size undrawn.
constexpr const char* kWideSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"1\">"
    "<rect width=\"2\" height=\"1\" fill=\"#ff0000\"/></svg>";

// The text after the last dot decides: x.y.gif is a GIF while e.bmp.txt is nothing, and a bare png
// without a dot has no extension. The answer rests on the name alone.
TEST(LibraryPictureFormat, TheLibraryExtensionsInAnyCase) {
  struct Case {
    const char* name;
    std::optional<PictureFormat> format;
  };
  const Case cases[] = {
      {"a.bmp", PictureFormat::Bmp},   {"b.BMP", PictureFormat::Bmp},
      {"x.y.gif", PictureFormat::Gif}, {"a.jpg", PictureFormat::Jpeg},
      {"c.jpeg", PictureFormat::Jpeg}, {"C.JPEG", PictureFormat::Jpeg},
      {"d.Png", PictureFormat::Png},   {"noext", std::nullopt},
      {"e.bmp.txt", std::nullopt},     {"f.tiff", std::nullopt},
      {"png", std::nullopt},           {"g.svg", PictureFormat::Svg},
      {"H.SVG", PictureFormat::Svg},   {"i.svgz", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LibraryPictureFormat(c.name), c.format) << c.name;
}

// A width is cut at 64 and either side is raised to 16, without regard to the other side. So 128 x
// 8 becomes 64 x 16, and the proportions are not kept.
TEST(LibraryThumbnailSize, FollowsTheButtonsWithinLimits) {
  struct Case {
    int buttonWidth, buttonHeight;
    ThumbnailSize size;
  };
  const Case cases[] = {
      {0, 0, {16, 16}},    // no toolbar loaded
      {16, 15, {16, 16}},  // the common size: never below 16
      {24, 22, {24, 22}}, {32, 32, {32, 32}},
      {128, 8, {64, 16}},  // a strip of huge buttons still fits the narrow list
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LibraryThumbnailSize(c.buttonWidth, c.buttonHeight), c.size)
        << c.buttonWidth << " x " << c.buttonHeight;
  }
}

// Six of the entries written are listed. y.png has a picture's name but not its content, z.txt has
// neither, and sub.bmp is a folder, which is neither taken for a picture nor searched for
// inner.bmp.
TEST(RefreshLibraryList, ListsReadablePicturesAtTheButtonSize) {
  test::EditorFixture f;
  test::SetToolbar(f.editor, 24, 20, f.editor.Document().Entries());
  const imagekit::Picture strip = MakeStrip(32, 16, {kRed}, kCorner);
  for (const char* name : {"a.bmp", "b.BMP", "c.jpeg", "d.png", "e.Gif"})
    SavePicture(strip, f.library.File(name));
  f.library.Write("f.svg", kWideSvg);
  f.library.Write("y.png", "this is text");
  f.library.Write("z.txt", "neither");
  std::filesystem::create_directories(f.library.Path() / "sub.bmp");
  SavePicture(strip, f.library.File("sub.bmp/inner.bmp"));

  RefreshLibraryList(f.editor, f.library.Folder());
  std::vector<std::string> names = Names(f.editor);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"a.bmp", "b.BMP", "c.jpeg", "d.png", "e.Gif", "f.svg"}))
      << "the BMP files named .jpeg, .png and .Gif are found by their content";
  EXPECT_EQ(f.editor.Library().images.Count(), 6);
  EXPECT_EQ(f.editor.Library().images.CellWidth(), 24);
  EXPECT_EQ(f.editor.Library().images.CellHeight(), 20);
  // A row refers to its picture by index into the shared image list, so the lookup goes through
  // thumbnail and not the row number. Pixel (0, 0) comes from the strip's corner in the key
  // colour, (12, 10) from the middle of the red.
  const int thumbnail = f.editor.Library().rows.Items()[0].thumbnail;
  EXPECT_TRUE(f.editor.Library().images.IsTransparent(thumbnail, 0, 0))
      << "the key colour is transparent";
  EXPECT_FALSE(f.editor.Library().images.IsTransparent(thumbnail, 12, 10));
}

// Sampling before the conversion to 24 bits must give what converting first gave: the picture's
// own pixels, stretched, its transparent parts on white.
TEST(LoadThumbnail, StretchesByNearestPixelOntoWhite) {
  test::TempDir library;
  imagekit::Picture picture(32, 16, 24);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Left half red, right half blue, lower half transparent. At 16 x 16 the width halves and
      // the height stays, so column 7 comes from source column 14 or 15 (red), column 8 from 16 or
      // 17 (blue), and row 8 is the first transparent one.
      picture.SetPixelColour(x, y, x < 16 ? kRed : test::kBlue);
      if (y >= 8) picture.SetPixelAlpha(x, y, 0);
    }
  }
  imagekit::SavePng(picture, library.File("half.png"));
  const auto thumbnail = LoadThumbnail(library.Folder(), "half.png", {16, 16});
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->BitsPerPixel(), 24);
  EXPECT_FALSE(thumbnail->HasAlpha());
  EXPECT_EQ(thumbnail->PixelColour(7, 0), kRed);
  EXPECT_EQ(thumbnail->PixelColour(8, 0), test::kBlue) << "stretched to half the width";
  EXPECT_EQ(thumbnail->PixelColour(8, 8), (Rgb{255, 255, 255})) << "transparent: on white";
  EXPECT_FALSE(LoadThumbnail(library.Folder(), "missing.png", {16, 16}));
}

// Not its own 2 x 1 pixels stretched: drawn at the thumbnail's size, aspect kept, centred.
TEST(LoadThumbnail, DrawsAnSvgAtTheThumbnailSize) {
  test::TempDir library;
  library.Write("wide.svg", kWideSvg);
  const auto thumbnail = LoadThumbnail(library.Folder(), "wide.svg", {16, 16});
  ASSERT_TRUE(thumbnail);
  ASSERT_EQ(thumbnail->Width(), 16);
  ASSERT_EQ(thumbnail->Height(), 16);
  // The 2 x 1 drawing grows by 8 to 16 x 8, which leaves (16 - 8) / 2 = 4 white rows above and
  // below, so rows 4 to 11 are red. Columns 0 and 15 show that it reaches both edges.
  for (int y = 0; y < 16; ++y) {
    const Rgb want = y >= 4 && y < 12 ? kRed : Rgb{255, 255, 255};
    EXPECT_EQ(thumbnail->PixelColour(0, y), want) << y;
    EXPECT_EQ(thumbnail->PixelColour(15, y), want) << y;
  }
}

TEST(RefreshLibraryList, AMissingFolderGivesAnEmptyList) {
  test::EditorFixture f;
  // The old row tells a list that was cleared from one that was never filled.
  f.editor.Library().rows.Append(LibraryItem{"old.bmp", 0});
  RefreshLibraryList(f.editor, f.library.File("absent/"));
  EXPECT_TRUE(f.editor.Library().rows.Items().empty());
}

// Row 0 is the button and row 1 the separator. The file takes its name from the button's ID, so
// the second save meets the file of the first and has to ask; the first had nothing to replace and
// asked nothing.
TEST(SaveImageInLibrary, WritesTheSelectedButtonsPictureAndAsksBeforeReplacing) {
  test::EditorFixture f;
  test::SetToolbar(f.editor, 4, 3, f.editor.Document().Entries());
  ButtonEntry button = ButtonEntry::Button("ID_SAVE");
  button.ImageFile = SavePicture(MakeStrip(4, 3, {kRed}, kCorner), f.temp.File("ID_SAVE.bmp"));
  test::SetEntries(f.editor, {button, ButtonEntry::Separator()});
  RefreshViews(f.editor);

  EXPECT_FALSE(SaveImageInLibrary(f.editor)) << "no selection";
  f.editor.Rows().Select(1);
  EXPECT_FALSE(SaveImageInLibrary(f.editor)) << "a separator";
  f.editor.Rows().Select(0);
  ASSERT_TRUE(SaveImageInLibrary(f.editor));
  RefreshLibraryList(f.editor, f.editor.Library().folder);
  EXPECT_EQ(Names(f.editor), (std::vector<std::string>{"ID_SAVE.bmp"}));
  EXPECT_TRUE(f.ui.shown.empty());

  // The one answer queued is no: the save gives up and returns false, with no further message
  // after the question.
  f.ui.answers = {false};
  EXPECT_FALSE(SaveImageInLibrary(f.editor));
  ASSERT_EQ(f.ui.shown.size(), 1u);
  EXPECT_EQ(f.ui.shown[0].kind, MessageKind::Question);
}

// The drawing is 400 x 300 and the buttons are 4 x 3; the file must have the buttons' size. Both
// are in the ratio 4 to 3, so red reaches the last pixel, (3, 2), with no margin.
TEST(SaveImageInLibrary, AnSvgButtonIsSavedAsItsButtonShowsIt) {
  test::EditorFixture f;
  ButtonEntry button = ButtonEntry::Button("ID_SVG");
  button.ImageFile = f.temp.Write("big.svg",
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" "
                                  "height=\"300\"><rect width=\"400\" height=\"300\" "
                                  "fill=\"#ff0000\"/></svg>");
  test::SetToolbar(f.editor, 4, 3, {button});
  ASSERT_TRUE(RefreshViews(f.editor));
  f.editor.Rows().Select(0);
  ASSERT_TRUE(SaveImageInLibrary(f.editor));
  const auto saved = imagekit::LoadPicture(f.library.File("ID_SVG.bmp"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Width(), 4);
  EXPECT_EQ(saved->Height(), 3);
  EXPECT_EQ(saved->PixelColour(3, 2), kRed);
}

}  // namespace
}  // namespace morvane
