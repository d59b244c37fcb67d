/*
 * Checks how a library folder becomes a list of browser items, and the small helpers around that
 * list. Each fill test writes pictures into a temporary folder, runs FillLibraryBrowser through
 * Fill with a fresh cache, and looks at names, kinds, sizes and icon pixels. Folders come before
 * pictures, with ".." first where a parent is listed, so tests address items by position or
 * through Find. MakePicture marks the origin and the first row and column, which makes a shifted,
 * cropped or rescaled icon show up. The remaining tests cover moving between folders, the folder
 * icon, the icon size choice and the window position.
 */
#include "library/library_browser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "library/library_place.h"
#include "picture_fixture.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using imagekit::Picture;
using imagekit::Rgb;
using test::SavePicture;
using test::TempDir;

// An item's mask colour is expected to be the colour of its picture's origin pixel, which
// MakePicture sets to this.
const Rgb kKey{0, 128, 128};
// The same colour as #c81e1e in the SVG test, which compares its drawing with this constant.
const Rgb kBody{200, 30, 30};

// A picture of one colour whose origin pixel holds the key colour; the gradient in its first
// row and column makes every offset or cut visible.
Picture MakePicture(int width, int height) {
  Picture picture(width, height, 24);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool edge = x == 0 || y == 0;
      picture.SetPixelColour(
          x, y,
          edge ? Rgb{static_cast<std::uint8_t>(x * 3), 0, static_cast<std::uint8_t>(y * 3)}
               : kBody);
    }
  }
  // Must follow the loops, which treat the origin as an edge and paint it black.
  picture.SetPixelColour(0, 0, kKey);
  return picture;
}

// A fill with a cache of its own: every picture is read.
std::vector<BrowserItem> Fill(const std::string& folder, const BrowserOptions& options) {
  BrowserItemCache cache;
  return FillLibraryBrowser(folder, options, cache);
}

std::vector<std::string> Names(const std::vector<BrowserItem>& items) {
  std::vector<std::string> names;
  for (const BrowserItem& item : items) names.push_back(item.name);
  return names;
}

// Returns a reference into the given vector, so callers keep that vector in a variable. A missing
// name throws, which fails the test with the name in the message.
const BrowserItem& Find(const std::vector<BrowserItem>& items, const std::string& name) {
  const auto it = std::find_if(items.begin(), items.end(),
                               [&](const BrowserItem& item) { return item.name == name; });
  if (it == items.end()) throw std::runtime_error(name + " is not listed");
  return *it;
}

struct OffsetCase {
  int size;    // of the picture, square
  int icon;    // icon size
  int offset;  // where the picture's origin lands on the canvas, both axes
};

class ActualIconSizeTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(ActualIconSizeTest, PlacesThePictureUnscaledAtItsOffset) {
  const OffsetCase& c = GetParam();
  TempDir library;
  const Picture picture = MakePicture(c.size, c.size);
  SavePicture(picture, library.File("p.bmp"));

  // Icon width and height, then whether pictures are shown unscaled, then whether only those of
  // the icon size are listed.
  const auto items = Fill(library.Folder(), {c.icon, c.icon, true, false});
  // Item 0 is "..", so the picture is item 1.
  ASSERT_EQ(items.size(), 2u);
  const BrowserItem& item = items[1];
  EXPECT_EQ(item.kind, BrowserItemKind::Picture);
  EXPECT_EQ(item.maskColour, kKey);
  EXPECT_EQ(item.pictureWidth, c.size);
  EXPECT_EQ(item.pictureHeight, c.size);
  ASSERT_EQ(item.icon.Width(), c.icon);
  ASSERT_EQ(item.icon.Height(), c.icon);
  for (int y = 0; y < c.icon; ++y) {
    for (int x = 0; x < c.icon; ++x) {
      // Going back from canvas to picture coordinates; whatever falls outside the picture must
      // show the key colour.
      const int px = x - c.offset;
      const int py = y - c.offset;
      const bool covered = px >= 0 && py >= 0 && px < c.size && py < c.size;
      // ASSERT stops at the first wrong pixel, where EXPECT could report a thousand.
      ASSERT_EQ(item.icon.PixelColour(x, y), covered ? picture.PixelColour(px, py) : kKey)
          << "canvas pixel " << x << ", " << y;
    }
  }
}

// A smaller picture is centred with the odd pixel rounded up: (32 - 16) / 2 is 8, and (32 - 15) /
// 2 is 8.5, so 9. A 64-pixel picture in a 48-pixel icon is not centred but keeps its origin at 0
// and loses its far rows and columns.
INSTANTIATE_TEST_SUITE_P(Offsets, ActualIconSizeTest,
                         testing::Values(OffsetCase{16, 32, 8}, OffsetCase{15, 32, 9},
                                         OffsetCase{64, 48, 0}, OffsetCase{32, 32, 0}),
                         [](const testing::TestParamInfo<OffsetCase>& info) {
                           // Gives names such as 16In32. They must be unique and hold only
                           // letters, digits and underscores.
                           return std::to_string(info.param.size) + "In" +
                                  std::to_string(info.param.icon);
                         });

TEST(FillLibraryBrowser, ScalesToTheIconSizeAndCopiesAPictureThatHasIt) {
  TempDir library;
  const Picture exact = MakePicture(32, 32);
  SavePicture(exact, library.File("exact.bmp"));
  SavePicture(MakePicture(20, 10), library.File("wide.bmp"));

  const auto items = Fill(library.Folder(), {32, 32, false, false});
  ASSERT_EQ(items.size(), 3u);
  for (const BrowserItem& item : items) {
    EXPECT_EQ(item.icon.Width(), 32) << item.name;
    EXPECT_EQ(item.icon.Height(), 32) << item.name;
    EXPECT_EQ(item.smallIcon.Width(), 16) << item.name;
    EXPECT_EQ(item.smallIcon.Height(), 16) << item.name;
  }
  // Full equality, so a picture that already has the icon size must come through without any
  // resampling change.
  EXPECT_EQ(Find(items, "exact.bmp").icon, exact);
  const BrowserItem& wide = Find(items, "wide.bmp");
  EXPECT_EQ(wide.pictureWidth, 20);
  EXPECT_EQ(wide.pictureHeight, 10);
  EXPECT_EQ(wide.icon.PixelColour(16, 16), kBody) << "stretched over the whole icon";
  // Kept in proportion, 20 x 10 would fill only 32 x 16 and leave row 30 as background.
  EXPECT_EQ(wide.icon.PixelColour(30, 30), kBody);
}

TEST(FillLibraryBrowser, FilterBySizeKeepsOnlyPicturesOfTheIconSizeAndAllFolders) {
  TempDir library;
  for (const int size : {15, 16, 32}) {
    // Not "p" + std::to_string(size): GCC 12 at -O3 warns (-Wrestrict) on a literal + temporary.
    const std::string digits = std::to_string(size);
    SavePicture(MakePicture(size, size), library.File("p" + digits + ".bmp"));
  }
  SavePicture(MakePicture(16, 8), library.File("half.bmp"));
  std::filesystem::create_directory(library.Path() / "sub");

  // half.bmp has the right width but the wrong height, so both sides must match.
  EXPECT_EQ(Names(Fill(library.Folder(), {16, 16, false, true})),
            (std::vector<std::string>{"..", "sub", "p16.bmp"}));
  // The parent, the sub-folder and all four pictures.
  EXPECT_EQ(Fill(library.Folder(), {16, 16, false, false}).size(), 6u);
}

// An SVG has no pixels of its own to scale or show unscaled: both icons are drawn at their sizes,
// aspect kept and centred, on white, and it is of every icon size.
TEST(FillLibraryBrowser, DrawsAnSvgAtEachIconSize) {
  TempDir library;
  library.Write("wide.svg",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"1\">"
                "<rect width=\"2\" height=\"1\" fill=\"#c81e1e\"/></svg>");
  const Rgb white{255, 255, 255};
  // Both sets turn the size filter on, and the second also asks for unscaled pictures; the SVG
  // must be listed and drawn to fill the width either way.
  for (const BrowserOptions& options :
       {BrowserOptions{32, 32, false, true}, BrowserOptions{48, 48, true, true}}) {
    const int side = options.iconWidth;
    const auto items = Fill(library.Folder(), options);
    ASSERT_EQ(Names(items), (std::vector<std::string>{"..", "wide.svg"})) << side;
    const BrowserItem& item = items[1];
    EXPECT_EQ(item.pictureWidth, side);
    EXPECT_EQ(item.pictureHeight, side);
    EXPECT_EQ(item.maskColour, white);
    for (const auto& [icon, size] : {std::pair{&item.icon, side}, {&item.smallIcon, 16}}) {
      ASSERT_EQ(icon->Width(), size);
      ASSERT_EQ(icon->Height(), size);
      for (int y = 0; y < size; ++y) {
        // A 2 x 1 drawing fills the middle half of a square: rows 8 to 23 of 32, 12 to 35 of 48, 4
        // to 11 of 16. Each size divides by 4, so its edges fall on whole pixels. Checking the
        // last column shows that the full width is used.
        const Rgb want = y >= size / 4 && y < size * 3 / 4 ? kBody : white;
        EXPECT_EQ(icon->PixelColour(size - 1, y), want) << size << ": row " << y;
      }
    }
  }
}

TEST(FillLibraryBrowser, FoldersComeFirstWithParentButNotItself) {
  TempDir library;
  SavePicture(MakePicture(16, 16), library.File("a.bmp"));
  std::filesystem::create_directory(library.Path() / "A");
  SavePicture(MakePicture(16, 16), library.File("m.png"));  // a BMP named .png: read by content
  std::filesystem::create_directory(library.Path() / "B");
  library.Write("notes.txt", "not a picture");
  library.Write("broken.png", "not a picture either");
  SavePicture(MakePicture(16, 16), library.File("upper.BMP"));

  const auto items = Fill(library.Folder(), {48, 48, false, false});
  const std::vector<std::string> names = Names(items);
  // The parent, two folders and three pictures; notes.txt and the unreadable broken.png are left
  // out.
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[0], "..");
  std::vector<std::string> folders(names.begin() + 1, names.begin() + 3);
  std::vector<std::string> pictures(names.begin() + 3, names.end());
  // Only the grouping is being checked, so each group is sorted before it is compared.
  std::sort(folders.begin(), folders.end());
  std::sort(pictures.begin(), pictures.end());
  EXPECT_EQ(folders, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(pictures, (std::vector<std::string>{"a.bmp", "m.png", "upper.BMP"}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(items[i].kind, BrowserItemKind::Folder);
    EXPECT_EQ(items[i].maskColour, kFolderMaskColour);
    EXPECT_EQ(items[i].icon, FolderPicture(48, 48));
    EXPECT_EQ(items[i].smallIcon, FolderPicture(16, 16));
  }
  BrowserOptions top{48, 48};
  top.listParent = false;
  EXPECT_EQ(Fill(library.Folder(), top).size(), 5u) << "no way up from the library's top";
}

TEST(FillLibraryBrowser, AMissingFolderGivesNoItemsAndARootNoParent) {
  TempDir library;
  // Not even ".." is listed for a folder that does not exist.
  EXPECT_TRUE(Fill(library.File("absent/"), {}).empty());
  // What a file system root holds varies by machine, so only the absence of ".." is checked.
  const auto names = Names(Fill(library.Path().root_path().string(), {}));
  EXPECT_EQ(std::count(names.begin(), names.end(), ".."), 0);
}

TEST(LibraryPlace, EntersSubFoldersAndNeverLeavesTheLibrary) {
  TempDir library;
  LibraryPlace place(library.Folder());
  const std::string top = library.Path().filename().string();
  EXPECT_TRUE(place.IsRoot());
  EXPECT_EQ(place.ShownName(), top);
  // Neither folder is created on disk, so Enter has to work on the path alone.
  place.Enter("icons");
  place.Enter("small");
  EXPECT_FALSE(place.IsRoot());
  // Joining an empty last part leaves a trailing separator, which Folder is expected to have.
  EXPECT_EQ(place.Folder(), (library.Path() / "icons" / "small" / "").string());
  EXPECT_EQ(place.ShownName(), top + "/icons/small");
  for (const char* refused : {".", "", "a/b"}) place.Enter(refused);
  EXPECT_EQ(place.ShownName(), top + "/icons/small") << "names that are no sub-folder";
  place.Enter("..");
  EXPECT_EQ(place.Folder(), (library.Path() / "icons" / "").string());
  place.Enter("..");
  // The second ".." already reached the top, so this one must change nothing.
  place.Enter("..");
  EXPECT_TRUE(place.IsRoot());
  EXPECT_EQ(place.Folder(), library.Folder());
}

TEST(FolderPicture, DrawsAFolderOnTheMaskColour) {
  for (const int size : {16, 32, 48}) {
    const Picture picture = FolderPicture(size, size);
    EXPECT_EQ(picture.PixelColour(0, 0), kFolderMaskColour) << size;
    // Two opposite corners stay background and the centre is drawn, at each icon size.
    EXPECT_EQ(picture.PixelColour(size - 1, size - 1), kFolderMaskColour) << size;
    EXPECT_NE(picture.PixelColour(size / 2, size / 2), kFolderMaskColour) << size;
  }
}

TEST(ChooseIconSize, MapsTheComboAndFallsBackTo32) {
  // Pairs of index and size. The out-of-range indexes -1 and 3 come back as index 1 with size 32,
  // so the combo can be set to a valid entry.
  const std::vector<std::pair<int, int>> expected{{0, 48}, {1, 32}, {2, 16}, {1, 32}, {1, 32}};
  const std::vector<int> indexes{0, 1, 2, -1, 3};
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    const IconSizeChoice choice = ChooseIconSize(indexes[i]);
    EXPECT_EQ(std::make_pair(choice.index, choice.size), expected[i]) << indexes[i];
  }
}

TEST(PlaceLibraryWindow, CentresTheLibraryBesideTheMainWindow) {
  // The left edge is 100 + 800 = 900, right where the main window ends. The top is 50 + (601 -
  // 400) / 2 = 150; the odd height pins the rounding down from 100.5.
  EXPECT_EQ(PlaceLibraryWindow({100, 50, 800, 601}, {0, 0, 500, 400}),
            (WindowRect{900, 150, 500, 400}));
}

}  // namespace
}  // namespace morvane
