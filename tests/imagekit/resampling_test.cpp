/*
 * Checks nearest-neighbour and bicubic resizing on small pictures whose right answer can be worked
 * out by hand. The nearest tests encode each pixel's position in its colour, so a result pixel
 * tells which source pixel it was copied from. The bicubic tests use a flat colour and a straight
 * ramp, where the expected value is known without repeating the filter. Further cases pin down
 * what happens to colour depth, colour table, alpha and empty sizes.
 */
#include "imagekit/resampling.h"

#include <gtest/gtest.h>

namespace morvane::imagekit {
namespace {

// Each pixel's colour names its position: red = x, green = y.
Picture Coordinates(int width, int height) {
  // The coordinates are cut to a byte, so a colour names one position only in pictures up to 256
  // pixels wide and high. The widest one here has 62 columns.
  Picture picture(width, height, 24);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.SetPixelColour(x, y,
                             Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0});
    }
  }
  return picture;
}

// The expected rows depend on counting from the bottom: scaling from the top instead would take
// source rows 2 and 4, not 0 and 2.
TEST(ResampleNearestTest, TakesTruncatedScaledCoordinatesFromTheBottomLeft) {
  // 7 x 5 to 3 x 2: factors 7/3 and 5/2; columns 0, 2 (2.33), 4 (4.67); rows 0 and 2 (2.5).
  const Picture result = ResampleNearest(Coordinates(7, 5), 3, 2);
  ASSERT_EQ(result.Width(), 3);
  ASSERT_EQ(result.Height(), 2);
  const int columns[] = {0, 2, 4};
  const int rows[] = {0, 2};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(result.PixelColour(x, y),
                (Rgb{static_cast<std::uint8_t>(columns[x]), static_cast<std::uint8_t>(rows[y]), 0}))
          << x << "," << y;
    }
  }
}

TEST(ResampleNearestTest, UsesSinglePrecisionFactors) {
  // 62 / 14 in single precision is just below 31 / 7, so 7 * it truncates to 30, not 31.
  const Picture result = ResampleNearest(Coordinates(62, 1), 14, 1);
  EXPECT_EQ(result.PixelColour(7, 0).r, 30);
  // 13 * 62 / 14 is about 57.57, far from a whole number, so this pixel comes out the same in
  // either precision.
  EXPECT_EQ(result.PixelColour(13, 0).r, 57);
}

// The factor is 2, so result pixel (1, 1) copies source pixel (2, 2), the one with its own index
// and alpha. Result pixel (0, 0) copies a pixel whose alpha was never set and must read as opaque.
TEST(ResampleNearestTest, KeepsDepthTableAndAlpha) {
  Picture picture(4, 4, 4);
  picture.SetColourTable({Rgb{1, 1, 1}, Rgb{2, 2, 2}});
  picture.SetPixelIndex(2, 2, 1);
  picture.SetPixelAlpha(2, 2, 9);
  const Picture result = ResampleNearest(picture, 2, 2);
  EXPECT_EQ(result.BitsPerPixel(), 4);
  EXPECT_EQ(result.ColourTable(), picture.ColourTable());
  EXPECT_EQ(result.PixelIndex(1, 1), 1);
  EXPECT_EQ(result.PixelAlpha(1, 1), 9);
  EXPECT_EQ(result.PixelAlpha(0, 0), 255);
}

// Covers both ways to get nothing: a target with a zero side and a source without pixels.
TEST(ResampleNearestTest, EmptySizesGiveAnEmptyPicture) {
  EXPECT_TRUE(ResampleNearest(Coordinates(3, 3), 0, 3).IsEmpty());
  EXPECT_TRUE(ResampleNearest(Picture(), 3, 3).IsEmpty());
}

// Holds only if the filter weights add up to one. Pixel (1, 1) of the 2 x 2 result is a corner, so
// this includes places where the filter reaches past the edge.
TEST(ResampleBicubicTest, KeepsFlatAreasFlat) {
  Picture flat(5, 3, 24);
  flat.Fill(Rgb{40, 80, 120});
  const Picture big = ResampleBicubic(flat, 11, 7);
  const Picture small = ResampleBicubic(flat, 2, 2);
  EXPECT_EQ(big.PixelColour(5, 3), (Rgb{40, 80, 120}));
  EXPECT_EQ(small.PixelColour(1, 1), (Rgb{40, 80, 120}));
}

TEST(ResampleBicubicTest, ReproducesALinearRampAwayFromTheEdges) {
  // Values 0, 20, .., 160 over 9 pixels, doubled: pixel i samples source position
  // i / 2 - 0.25, and a cubic through four samples of a line stays on it.
  Picture ramp(9, 1, 24);
  for (int x = 0; x < 9; ++x) {
    ramp.SetPixelColour(x, 0, Rgb{static_cast<std::uint8_t>(20 * x), 0, 0});
  }
  const Picture doubled = ResampleBicubic(ramp, 18, 1);
  // Pixel 5 samples position 2.25, giving 20 * 2.25 = 45 = 10 * 5 - 5. Pixel 12 samples 5.75 and
  // needs columns 4 to 7, still inside the nine columns, so no edge handling disturbs the line.
  for (int i = 5; i <= 12; ++i) {
    EXPECT_EQ(doubled.PixelColour(i, 0).r, 10 * i - 5) << i;
  }
}

// Blending can produce colours that the table does not hold, so the result cannot stay indexed.
TEST(ResampleBicubicTest, ConvertsIndexedPicturesTo24Bits) {
  Picture picture(2, 2, 1);
  picture.SetColourTable({Rgb{0, 0, 0}, Rgb{255, 255, 255}});
  picture.Fill(Rgb{255, 255, 255});
  const Picture result = ResampleBicubic(picture, 3, 3);
  EXPECT_EQ(result.BitsPerPixel(), 24);
  EXPECT_EQ(result.PixelColour(1, 1), (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace morvane::imagekit
