/*
 * Checks copying a rectangle out of a picture, pasting one picture into another and centring a
 * picture on a canvas. The inputs come from Coordinates, which writes each pixel's position into
 * its colour, so a value read back tells which source pixel landed there. Rows count from the
 * bottom, and parts that fall outside either picture must be cut off without shifting the rest.
 */
#include "imagekit/picture_copy.h"

#include <gtest/gtest.h>

namespace morvane::imagekit {
namespace {

// Red = x, green = y.
Picture Coordinates(int width, int height, int bits) {
  Picture picture(width, height, bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.SetPixelColour(x, y,
                             Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0});
    }
  }
  return picture;
}

TEST(CopyRectTest, CopiesFromTheBottomLeftCornerAndClips) {
  Picture source = Coordinates(5, 4, 24);
  source.SetPixelAlpha(3, 2, 50);
  const Picture part = CopyRect(source, 2, 1, 2, 2);
  ASSERT_EQ(part.Width(), 2);
  ASSERT_EQ(part.Height(), 2);
  // The parentheses around Rgb{...} stop the macro from splitting its arguments at the commas.
  EXPECT_EQ(part.PixelColour(0, 0), (Rgb{2, 1, 0}));
  EXPECT_EQ(part.PixelColour(1, 1), (Rgb{3, 2, 0}));
  EXPECT_EQ(part.PixelAlpha(1, 1), 50);
  // From column 3 of 5 and row 3 of 4, only 2 x 1 pixels remain of the 10 x 10 asked for.
  const Picture clipped = CopyRect(source, 3, 3, 10, 10);
  EXPECT_EQ(clipped.Width(), 2);
  EXPECT_EQ(clipped.Height(), 1);
  EXPECT_TRUE(CopyRect(source, 7, 0, 2, 2).IsEmpty());
}

TEST(CopyRectTest, KeepsIndexedPixelsAndTheirTable) {
  Picture source(9, 1, 4);
  source.SetColourTable({Rgb{}, Rgb{1, 1, 1}, Rgb{2, 2, 2}});
  source.SetPixelIndex(7, 0, 2);
  const Picture part = CopyRect(source, 6, 0, 3, 1);
  EXPECT_EQ(part.BitsPerPixel(), 4);
  // Source column 7 less the left edge 6 is column 1 of the copy.
  EXPECT_EQ(part.PixelIndex(1, 0), 2);
  EXPECT_EQ(part.ColourTable(), source.ColourTable());
}

TEST(PastePictureTest, PlacesTheSourceOriginAtTheOffsetAndSkipsWhatFallsOutside) {
  Picture canvas(4, 4, 24);
  canvas.Fill(Rgb{9, 9, 9});
  // Covers columns 2 to 4 and rows 1 to 2; column 4 is off the canvas and is dropped.
  PastePicture(canvas, 2, 1, Coordinates(3, 2, 24));
  EXPECT_EQ(canvas.PixelColour(2, 1), (Rgb{0, 0, 0}));
  EXPECT_EQ(canvas.PixelColour(3, 2), (Rgb{1, 1, 0}));
  EXPECT_EQ(canvas.PixelColour(1, 1), (Rgb{9, 9, 9}));
  EXPECT_EQ(canvas.PixelColour(2, 3), (Rgb{9, 9, 9}));
  // Canvas pixel (0, 0) is source pixel (0 + 2, 0 + 1), the only one still on the canvas.
  PastePicture(canvas, -2, -1, Coordinates(3, 2, 24));
  EXPECT_EQ(canvas.PixelColour(0, 0), (Rgb{2, 1, 0}));
}

// A 2 x 1 picture on a 5 x 4 canvas: one column left of it, two right; one row above, two below
// (rows count from the bottom).
TEST(CentredOnCanvasTest, PutsASmallerPictureInTheMiddleOnTheBackground) {
  const Rgb back{9, 9, 9};
  const Picture canvas = CentredOnCanvas(Coordinates(2, 1, 24), 5, 4, back);
  ASSERT_EQ(canvas.Width(), 5);
  ASSERT_EQ(canvas.Height(), 4);
  EXPECT_FALSE(canvas.HasAlpha());
  EXPECT_EQ(canvas.PixelColour(1, 2), (Rgb{0, 0, 0}));
  EXPECT_EQ(canvas.PixelColour(2, 2), (Rgb{1, 0, 0}));
  for (const auto& [x, y] : {std::pair{0, 2}, {3, 2}, {1, 3}, {1, 1}, {1, 0}, {4, 0}}) {
    EXPECT_EQ(canvas.PixelColour(x, y), back) << x << "," << y;
  }
  // Only the height is padded, from 2 to 4, so the picture fills rows 1 and 2.
  const Picture wide = CentredOnCanvas(Coordinates(6, 2, 24), 5, 4, back);
  EXPECT_EQ(wide.Width(), 6) << "a wider picture keeps its width";
  EXPECT_EQ(wide.PixelColour(5, 1), (Rgb{5, 0, 0}));
  EXPECT_EQ(wide.PixelColour(5, 3), back);
  const Picture whole = Coordinates(5, 4, 8);
  EXPECT_EQ(CentredOnCanvas(whole, 5, 4, back), whole);
}

TEST(CentredOnCanvasTest, KeepsTheAlphaOfThePictureAndMakesTheRestTransparent) {
  Picture picture = Coordinates(1, 1, 24);
  picture.SetPixelAlpha(0, 0, 70);
  const Picture canvas = CentredOnCanvas(picture, 3, 3, Rgb{9, 9, 9});
  ASSERT_TRUE(canvas.HasAlpha());
  EXPECT_EQ(canvas.PixelAlpha(1, 1), 70);
  EXPECT_EQ(canvas.PixelAlpha(0, 1), 0);
  EXPECT_EQ(canvas.PixelAlpha(1, 2), 0);
}

}  // namespace
}  // namespace morvane::imagekit
