/*
 * Exercises a list of equally sized picture cells, from cutting strips into cells to drawing,
 * swapping and copying them. Test strips carry the cell number in their red channel, so a drawn
 * pixel shows which cell it came from. Transparency enters a cell either through a mask colour or
 * through the picture's own alpha, and the tests check both by drawing onto a known background.
 * Row 0 is the bottom row throughout.
 */
#include "imagekit/image_list.h"

#include <gtest/gtest.h>

namespace morvane::imagekit {
namespace {

constexpr Rgb kMask{255, 0, 255};
constexpr Rgb kBackground{1, 2, 3};

// A strip whose cell k (of the given width) is filled with colour {k, 100, 0}, with its
// bottom-left pixel in the mask colour.
Picture Strip(int cells, int cellWidth, int height, int extraColumns = 0) {
  Picture picture(cells * cellWidth + extraColumns, height, 24);
  for (int x = 0; x < picture.Width(); ++x) {
    for (int y = 0; y < height; ++y) {
      // Extra columns after the last whole cell get the next number, so they would show up if they
      // were wrongly added.
      picture.SetPixelColour(x, y, Rgb{static_cast<std::uint8_t>(x / cellWidth), 100, 0});
    }
  }
  for (int k = 0; k < cells; ++k) {
    // Green is 100 in the filling and 0 in the mask colour, so these corner pixels are the only
    // ones that match the mask.
    picture.SetPixelColour(k * cellWidth, 0, kMask);
  }
  return picture;
}

TEST(ImageListTest, MaskedAddCutsCellsFromTheLeftAndDropsTheRemainder) {
  ImageList list(4, 3);
  // The strip has 3 * 4 + 2 = 14 columns, which makes three cells and leaves two columns over. The
  // return value is the index of the first new cell, hence 0 here and 3 for the next strip.
  EXPECT_EQ(list.AddMasked(Strip(3, 4, 3, 2), kMask), 0);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.AddMasked(Strip(2, 4, 3), kMask), 3);
  EXPECT_EQ(list.Count(), 5);
  const Picture cell = list.Draw(2, kBackground);
  EXPECT_EQ(cell.Width(), 4);
  EXPECT_EQ(cell.Height(), 3);
  EXPECT_EQ(cell.BitsPerPixel(), 24);
  EXPECT_EQ(cell.PixelColour(0, 0), kBackground);  // the mask colour is transparent
  EXPECT_TRUE(list.IsTransparent(2, 0, 0));
  EXPECT_EQ(cell.PixelColour(1, 0), (Rgb{2, 100, 0}));
  EXPECT_EQ(cell.PixelColour(3, 2), (Rgb{2, 100, 0}));
}

TEST(ImageListTest, OnlyTheExactMaskColourIsTransparent) {
  ImageList list(2, 1);
  Picture picture(2, 1, 24);
  // One step away from the mask colour in blue is enough to stay opaque.
  picture.SetPixelColour(0, 0, Rgb{255, 0, 254});
  picture.SetPixelColour(1, 0, kMask);
  list.AddMasked(picture, kMask);
  EXPECT_FALSE(list.IsTransparent(0, 0, 0));
  EXPECT_TRUE(list.IsTransparent(0, 1, 0));
}

TEST(ImageListTest, NothingNarrowerThanACellIsAdded) {
  ImageList list(16, 15);
  // A strip 15 wide gives 15 / 16 = 0 whole cells, which is reported as -1 rather than as an
  // index.
  EXPECT_EQ(list.AddMasked(Strip(1, 15, 15), kMask), -1);
  EXPECT_EQ(list.Add(Picture()), -1);
  EXPECT_EQ(list.Count(), 0);
}

TEST(ImageListTest, UnmaskedAddKeepsEveryPixel) {
  ImageList list(4, 3);
  EXPECT_EQ(list.Add(Strip(2, 4, 3)), 0);
  // Without a mask, the pixel in the mask colour is an ordinary opaque one.
  EXPECT_EQ(list.Draw(1, kBackground).PixelColour(0, 0), kMask);
}

TEST(ImageListTest, PicturesOfAnotherHeightAreAlignedAtTheTop) {
  ImageList list(2, 3);
  Picture tall(2, 4, 24);
  tall.SetPixelColour(0, 3, Rgb{7, 7, 7});  // top row as shown
  tall.SetPixelColour(0, 0, Rgb{9, 9, 9});  // below the cell
  list.AddMasked(tall, kMask);
  EXPECT_EQ(list.Draw(0, kBackground).PixelColour(0, 2), (Rgb{7, 7, 7}));
  // Rows 3, 2 and 1 of the picture fill cell rows 2, 1 and 0. Cell row 0 is therefore the
  // untouched black row 1, and the 9s of row 0 are cut off.
  EXPECT_EQ(list.Draw(0, kBackground).PixelColour(0, 0), Rgb{});

  Picture low(2, 1, 24);
  low.Fill(Rgb{5, 5, 5});
  list.AddMasked(low, kMask);
  const Picture cell = list.Draw(1, kBackground);
  // The single row lands in the cell's top row, 2, and not in row 0.
  EXPECT_EQ(cell.PixelColour(1, 2), (Rgb{5, 5, 5}));
  EXPECT_EQ(cell.PixelColour(1, 0), kBackground);  // rows the picture lacks are transparent
}

// A picture's alpha enters the cells: Draw blends it onto the background, DrawWithAlpha keeps the
// colours (also under transparent pixels) and the alpha as they came.
TEST(ImageListTest, AddKeepsThePicturesAlpha) {
  Picture picture(3, 1, 24);
  picture.SetPixelColour(0, 0, Rgb{0, 0, 0});
  picture.SetPixelAlpha(0, 0, 0);
  picture.SetPixelColour(1, 0, Rgb{200, 100, 0});
  picture.SetPixelAlpha(1, 0, 128);
  picture.SetPixelColour(2, 0, kMask);  // opaque: the mask colour plays no part here
  ImageList list(3, 1);
  ASSERT_EQ(list.Add(picture), 0);
  EXPECT_TRUE(list.IsTransparent(0, 0, 0));
  EXPECT_FALSE(list.IsTransparent(0, 1, 0));
  EXPECT_FALSE(list.IsTransparent(0, 2, 0));
  const Picture drawn = list.Draw(0, Rgb{0, 0, 200});
  EXPECT_EQ(drawn.PixelColour(0, 0), (Rgb{0, 0, 200}));
  // Red is 200 * 128 / 255 = 100.4 and green 50.2. Blue comes from the background as 200 * 127 /
  // 255 = 99.6, so cutting that fraction off would give 99 and fail.
  EXPECT_EQ(drawn.PixelColour(1, 0), (Rgb{100, 50, 100}));
  EXPECT_EQ(drawn.PixelColour(2, 0), kMask);
  EXPECT_FALSE(drawn.HasAlpha());
  // The cell is as large as the picture, so the two can be compared whole, including the black
  // under the transparent pixel.
  EXPECT_EQ(list.DrawWithAlpha(0), picture);
  // Index 1 is past the only cell; the result is a transparent cell, not an error.
  const Picture outside = list.DrawWithAlpha(1);
  EXPECT_EQ(outside.PixelAlpha(2, 0), 0);
}

TEST(ImageListTest, DrawUsesTheListBackgroundUnlessGivenOne) {
  ImageList list(4, 3);
  list.AddMasked(Strip(1, 4, 3), kMask);
  // Set after the strip was added, so the background has to be applied when drawing and not stored
  // in the cells.
  list.SetBackgroundColour(Rgb{192, 192, 192});
  EXPECT_EQ(list.Draw(0).PixelColour(0, 0), (Rgb{192, 192, 192}));
  EXPECT_EQ(list.Draw(5, kBackground).PixelColour(2, 2), kBackground);  // outside the list
}

TEST(ImageListTest, SwapDuplicateAndRemoveAll) {
  ImageList list(4, 3);
  list.AddMasked(Strip(3, 4, 3), kMask);
  ImageList copy = list.Duplicate();
  // Former cell 2 is now first, which the red value 2 shows.
  EXPECT_TRUE(copy.Swap(0, 2));
  EXPECT_EQ(copy.Draw(0).PixelColour(1, 1), (Rgb{2, 100, 0}));
  EXPECT_EQ(copy.Draw(2).PixelColour(1, 1), (Rgb{0, 100, 0}));
  EXPECT_TRUE(copy.IsTransparent(0, 0, 0));                     // the mask travels with its picture
  EXPECT_EQ(list.Draw(0).PixelColour(1, 1), (Rgb{0, 100, 0}));  // the original is unchanged
  // With three cells, 3 is the first index out of range; a refused swap returns false.
  EXPECT_FALSE(copy.Swap(0, 3));
  EXPECT_FALSE(copy.Swap(-1, 0));
  copy.RemoveAll();
  EXPECT_EQ(copy.Count(), 0);
  // Emptying the copy must leave the original's cells alone, so the two share no state that a
  // change could reach.
  EXPECT_EQ(list.Count(), 3);
}

TEST(ImageListTest, CreationNeedsAPositiveCellSize) {
  EXPECT_FALSE(ImageList::Create(0, 15));
  EXPECT_FALSE(ImageList::Create(16, -1));
  // Stops the test here if creation fails, before the next line looks into a result.
  ASSERT_TRUE(ImageList::Create(16, 15));
  EXPECT_EQ(ImageList::Create(16, 15)->CellWidth(), 16);
}

}  // namespace
}  // namespace morvane::imagekit
