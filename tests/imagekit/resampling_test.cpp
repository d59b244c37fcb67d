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

// Pixel art made twice or three times as large: every pixel a block, nothing blended.
TEST(ResampleSharpTest, IntegerUpscalesRepeatPixels) {
  Picture picture(2, 2, 4);
  picture.SetColourTable({Rgb{10, 20, 30}, Rgb{200, 100, 50}, Rgb{0, 255, 0}, Rgb{9, 9, 9}});
  for (int i = 0; i < 4; ++i) picture.SetPixelIndex(i % 2, i / 2, i);
  picture.SetPixelAlpha(1, 1, 0);
  picture.SetPixelAlpha(0, 1, 77);
  const Picture result = ResampleSharp(picture, 6, 4);
  ASSERT_EQ(result.Width(), 6);
  ASSERT_EQ(result.Height(), 4);
  EXPECT_EQ(result.BitsPerPixel(), 24);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(result.PixelAlpha(x, y), picture.PixelAlpha(x / 3, y / 2)) << x << "," << y;
      if (result.PixelAlpha(x, y) == 0) continue;
      EXPECT_EQ(result.PixelColour(x, y), picture.PixelColour(x / 3, y / 2)) << x << "," << y;
    }
  }
}

// An axis of the same size or a whole multiple is not blurred, whatever the other does.
TEST(ResampleSharpTest, EachAxisOfAWholeFactorStaysCrisp) {
  const Picture source = Coordinates(3, 5);
  const struct { int width, height; } cases[] = {{3, 4}, {6, 3}, {3, 5}};
  for (const auto& c : cases) {
    const Picture result = ResampleSharp(source, c.width, c.height);
    ASSERT_EQ(result.Width(), c.width);
    ASSERT_EQ(result.Height(), c.height);
    const int factor = c.width / 3;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        EXPECT_EQ(result.PixelColour(x, y).r, x / factor) << c.width << "x" << c.height;
        if (c.height == 5) {
          EXPECT_EQ(result.PixelColour(x, y).g, y);
        }
      }
    }
  }
}

// Shrinking keeps an edge an edge: the pixels beside it stay near black and white where a
// blurring filter would grey them, and flat areas keep their colour.
TEST(ResampleSharpTest, ShrinkingKeepsEdgesAndFlatAreas) {
  Picture step(12, 2, 24);
  for (int x = 0; x < 12; ++x) {
    for (int y = 0; y < 2; ++y) step.SetPixelColour(x, y, x < 6 ? Rgb{} : Rgb{255, 255, 255});
  }
  const Picture result = ResampleSharp(step, 4, 1);
  EXPECT_EQ(result.PixelColour(0, 0), (Rgb{0, 0, 0}));
  EXPECT_LE(result.PixelColour(1, 0).r, 16);
  EXPECT_GE(result.PixelColour(2, 0).r, 239);
  EXPECT_EQ(result.PixelColour(3, 0), (Rgb{255, 255, 255}));
  EXPECT_FALSE(result.HasAlpha());
}

// Colours are weighed by their opacity: a transparent neighbour's colour does not darken them.
TEST(ResampleSharpTest, TransparentPixelsLendNoColour) {
  Picture picture(4, 4, 24);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      picture.SetPixelColour(x, y, x < 2 ? Rgb{220, 40, 40} : Rgb{});
      picture.SetPixelAlpha(x, y, x < 2 ? 255 : 0);
    }
  }
  const Picture result = ResampleSharp(picture, 3, 3);
  const Rgb middle = result.PixelColour(1, 1);
  EXPECT_GT(result.PixelAlpha(1, 1), 64);
  EXPECT_LT(result.PixelAlpha(1, 1), 192);
  EXPECT_NEAR(middle.r, 220, 2);
  EXPECT_NEAR(middle.g, 40, 2);
  EXPECT_EQ(result.PixelAlpha(2, 1), 0);
}

TEST(ResampleSharpTest, EmptySizesGiveAnEmptyPicture) {
  EXPECT_TRUE(ResampleSharp(Coordinates(3, 3), 3, 0).IsEmpty());
  EXPECT_TRUE(ResampleSharp(Picture(), 3, 3).IsEmpty());
}

}  // namespace
}  // namespace morvane::imagekit
