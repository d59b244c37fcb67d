/*
 * Checks the memory layout and the limits of Picture, which the decoders and transforms build on.
 * Rows run from the bottom up, each padded to a multiple of four bytes, with blue first in 24-bit
 * pixels. Indexed pixels reach their colours through a table, and alpha is kept apart from the
 * colours.
 */
#include "imagekit/picture.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace morvane::imagekit {
namespace {

TEST(PictureTest, RowsArePaddedLikeADib) {
  struct Case {
    int width;
    int bits;
    int stride;
  };
  // 33 pixels of 1 bit need 5 bytes and are padded to 8. Four pixels of 24 bits fill 12 bytes
  // exactly and get no padding.
  for (const Case c :
       {Case{3, 24, 12}, Case{33, 1, 8}, Case{9, 4, 8}, Case{5, 8, 8}, Case{4, 24, 12}}) {
    const Picture picture(c.width, 2, c.bits);
    EXPECT_EQ(picture.Stride(), c.stride) << c.width << " x " << c.bits;
    EXPECT_EQ(picture.Bits().size(), static_cast<std::size_t>(2 * c.stride));
  }
}

TEST(PictureTest, IndexedDepthsHaveAFullColourTable) {
  EXPECT_EQ(Picture(1, 1, 1).ColourTable().size(), 2u);
  EXPECT_EQ(Picture(1, 1, 4).ColourTable().size(), 16u);
  EXPECT_EQ(Picture(1, 1, 8).ColourTable().size(), 256u);
  EXPECT_TRUE(Picture(1, 1, 24).ColourTable().empty());
  EXPECT_THROW(Picture(1, 1, 16), std::invalid_argument);
}

TEST(PictureTest, PixelZeroIsTheFirstByteOfTheBottomRow) {
  Picture picture(2, 3, 24);
  picture.SetPixelColour(0, 0, Rgb{10, 20, 30});
  picture.SetPixelColour(1, 2, Rgb{40, 50, 60});
  const auto bits = picture.Bits();
  EXPECT_EQ(bits[0], 30);  // blue, green, red
  EXPECT_EQ(bits[1], 20);
  EXPECT_EQ(bits[2], 10);
  // Two pixels take 6 bytes, padded to a stride of 8. Row 2 therefore starts at byte 16, and its
  // second pixel 3 bytes later.
  EXPECT_EQ(bits[2 * 8 + 3], 60);
  EXPECT_EQ(picture.Row(2)[5], 40);
}

TEST(PictureTest, IndexedPixelsPackTheLeftmostIntoTheHighBits) {
  Picture one(10, 1, 1);
  one.SetPixelIndex(0, 0, 1);
  one.SetPixelIndex(9, 0, 1);
  EXPECT_EQ(one.Row(0)[0], 0x80);
  // Pixel 9 is the second pixel of the second byte, so its bit is 0x40.
  EXPECT_EQ(one.Row(0)[1], 0x40);
  Picture four(3, 1, 4);
  four.SetPixelIndex(0, 0, 0xA);
  four.SetPixelIndex(1, 0, 0x5);
  four.SetPixelIndex(2, 0, 0x1F);  // masked to the depth
  EXPECT_EQ(four.Row(0)[0], 0xA5);
  EXPECT_EQ(four.Row(0)[1], 0xF0);
  EXPECT_EQ(four.PixelIndex(1, 0), 5);
}

TEST(PictureTest, ColoursOfIndexedPixelsGoThroughTheTable) {
  Picture picture(2, 1, 4);
  picture.SetColourTable({Rgb{0, 0, 0}, Rgb{255, 0, 0}, Rgb{0, 0, 250}});
  picture.SetPixelColour(0, 0, Rgb{0, 10, 240});
  // Setting a colour picks the nearest table entry, here the blue one, and reading it back gives
  // that entry's colour, not the one asked for.
  EXPECT_EQ(picture.PixelIndex(0, 0), 2);
  EXPECT_EQ(picture.PixelColour(0, 0), (Rgb{0, 0, 250}));
  // The table was given three entries; the rest up to 16 are filled with the default colour.
  EXPECT_EQ(picture.ColourTable()[15], Rgb{});
  picture.Fill(Rgb{250, 1, 1});
  EXPECT_EQ(picture.PixelIndex(1, 0), 1);
}

TEST(PictureTest, AlphaIsOpaqueUntilSet) {
  Picture picture(2, 2, 24);
  EXPECT_FALSE(picture.HasAlpha());
  EXPECT_EQ(picture.PixelAlpha(1, 1), 255);
  // Setting one pixel's alpha must leave all the others opaque.
  picture.SetPixelAlpha(1, 0, 7);
  EXPECT_TRUE(picture.HasAlpha());
  EXPECT_EQ(picture.PixelAlpha(1, 0), 7);
  EXPECT_EQ(picture.PixelAlpha(0, 0), 255);
}

// Only the pixel count is limited: a strip of 10,000 buttons of 16 x 15 is one long row.
TEST(PictureTest, SizeLimits) {
  EXPECT_TRUE(IsAcceptableSize(160000, 15));
  // 32768 x 2048 is exactly 2^26 pixels, the most that is allowed.
  EXPECT_TRUE(IsAcceptableSize(32768, 2048));
  EXPECT_TRUE(IsAcceptableSize(kMaxPicturePixels, 1));
  EXPECT_TRUE(IsAcceptableSize(1, kMaxPicturePixels));
  EXPECT_FALSE(IsAcceptableSize(kMaxPicturePixels + 1, 1));
  EXPECT_FALSE(IsAcceptableSize(1, kMaxPicturePixels + 1));
  EXPECT_FALSE(IsAcceptableSize(32768, 2049));  // over 64 megapixels
  // The product, 2^80, is 0 in 64-bit arithmetic, so a plain multiplication would let this size
  // through.
  EXPECT_FALSE(IsAcceptableSize(std::int64_t{1} << 40, std::int64_t{1} << 40));
  EXPECT_FALSE(IsAcceptableSize(0, 5));
  EXPECT_FALSE(IsAcceptableSize(5, -1));
}

TEST(PictureTest, RefusesRowsLongerThanAStrideCanHold) {
  EXPECT_THROW(Picture(std::numeric_limits<int>::max(), 1, 24), std::invalid_argument);
  // Half the largest int still overflows an int stride, at three bytes per pixel.
  EXPECT_THROW(Picture(std::numeric_limits<int>::max() / 2, 1, 24), std::invalid_argument);
}

}  // namespace
}  // namespace morvane::imagekit
