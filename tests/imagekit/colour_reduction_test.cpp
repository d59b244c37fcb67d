#include "imagekit/colour_reduction.h"

#include <gtest/gtest.h>

namespace morvane::imagekit {
namespace {

Rgb Grey(int level) {
  const auto v = static_cast<std::uint8_t>(level);
  return Rgb{v, v, v};
}

// A 24-bit picture of grey levels given row by row, bottom row first.
Picture GreyPicture(const std::vector<std::vector<int>>& rows) {
  Picture picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 24);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      picture.SetPixelColour(static_cast<int>(x), static_cast<int>(y), Grey(rows[y][x]));
    }
  }
  return picture;
}

// Grey levels 100..160 after a first entry: index = level - 99, so each mapped index shows the
// exact value the pixel had when it was mapped.
std::vector<Rgb> LevelTable(int first) {
  std::vector<Rgb> table{Grey(first)};
  for (int level = 100; level <= 160; ++level) {
    table.push_back(Grey(level));
  }
  return table;
}

TEST(NearestColourIndexTest, SmallestSquaredDistanceFirstEntryWins) {
  const std::vector<Rgb> table{Rgb{0, 0, 0}, Rgb{10, 0, 0}, Rgb{0, 10, 0}, Rgb{10, 0, 0}};
  EXPECT_EQ(NearestColourIndex(table, Rgb{5, 5, 0}), 0);  // three entries at distance 50
  EXPECT_EQ(NearestColourIndex(table, Rgb{9, 1, 0}), 1);
  EXPECT_EQ(NearestColourIndex(table, Rgb{10, 0, 0}), 1);
  EXPECT_EQ(NearestColourIndex({}, Rgb{}), -1);
}

TEST(ReduceColoursTest, MapsEachPixelToItsNearestEntryWithoutDiffusion) {
  const Picture source = GreyPicture({{50, 130, 161}});
  const Picture reduced = ReduceColours(source, 8, LevelTable(0), false);
  EXPECT_EQ(reduced.BitsPerPixel(), 8);
  EXPECT_EQ(reduced.PixelIndex(0, 0), 0);  // 0 and 100 are equally near: the first wins
  EXPECT_EQ(reduced.PixelIndex(1, 0), 31);
  EXPECT_EQ(reduced.PixelIndex(2, 0), 61);
  EXPECT_EQ(reduced.ColourTable().size(), 256u);
  EXPECT_EQ(reduced.ColourTable()[200], Rgb{});
}

TEST(ReduceColoursTest, DiffusesPositiveErrorsRightAndToTheRowAbove) {
  // 50 maps to 0: error 50 gives +21 to the right, +12 above, +3 above right (fractions dropped).
  const Picture reduced =
      ReduceColours(GreyPicture({{50, 100}, {100, 100}}), 8, LevelTable(0), true);
  EXPECT_EQ(reduced.PixelIndex(1, 0), 121 - 99);
  EXPECT_EQ(reduced.PixelIndex(0, 1), 112 - 99);
  EXPECT_EQ(reduced.PixelIndex(1, 1), 103 - 99);
}

TEST(ReduceColoursTest, TruncatesNegativeSharesTowardZero) {
  // 30 maps to 60: error -30 gives -13, -7 and -1 (not -14, -8, -2).
  const Picture reduced =
      ReduceColours(GreyPicture({{30, 130}, {130, 130}}), 8, LevelTable(60), true);
  EXPECT_EQ(reduced.PixelIndex(0, 0), 0);
  EXPECT_EQ(reduced.PixelIndex(1, 0), 117 - 99);
  EXPECT_EQ(reduced.PixelIndex(0, 1), 123 - 99);
  EXPECT_EQ(reduced.PixelIndex(1, 1), 129 - 99);
}

TEST(ReduceColoursTest, SpreadsToTheLowerLeftNeighbourOfTheRowAbove) {
  // The second pixel's error reaches column 0 of the row above with weight 2.
  const Picture reduced =
      ReduceColours(GreyPicture({{130, 30}, {130, 130}}), 8, LevelTable(60), true);
  EXPECT_EQ(reduced.PixelIndex(0, 1), 127 - 99);  // 130 + (-30 * 2 / 16)
}

TEST(ReduceColoursTest, CarriesErrorsUpRowAfterRowOfATallPicture) {
  // 170 maps to 160: +2 reaches the row above, which maps 172 to 160 and passes +3 on; the top row
  // gets only that, nothing from the bottom row two below it.
  const Picture reduced =
      ReduceColours(GreyPicture({{170}, {170}, {100}, {100}}), 8, LevelTable(0), true);
  EXPECT_EQ(reduced.PixelIndex(0, 0), 160 - 99);
  EXPECT_EQ(reduced.PixelIndex(0, 1), 160 - 99);
  EXPECT_EQ(reduced.PixelIndex(0, 2), 103 - 99);
  EXPECT_EQ(reduced.PixelIndex(0, 3), 100 - 99);
}

TEST(ReduceColoursTest, ClampsDiffusedChannels) {
  // 200 maps to white: -55 * 7 / 16 = -24 takes 10 below 0, clamped, so no error follows it.
  const Picture reduced =
      ReduceColours(GreyPicture({{200, 10, 130}}), 4, {Grey(0), Grey(255)}, true);
  EXPECT_EQ(reduced.BitsPerPixel(), 4);
  EXPECT_EQ(reduced.PixelIndex(0, 0), 1);
  EXPECT_EQ(reduced.PixelIndex(1, 0), 0);
  EXPECT_EQ(reduced.PixelIndex(2, 0), 1);
}

TEST(ReduceColoursTest, RefusesOtherDepths) {
  EXPECT_THROW(ReduceColours(GreyPicture({{1}}), 24, {Grey(0)}, false), std::invalid_argument);
  EXPECT_THROW(ReduceColours(GreyPicture({{1}}), 4, {}, false), std::invalid_argument);
}

// A picture of the grey levels 0..count-1, one a pixel, and the palette of those levels.
Picture Levels(int count) {
  std::vector<int> row;
  for (int level = 0; level < count; ++level) {
    row.push_back(level);
  }
  return GreyPicture({row});
}

std::vector<Rgb> LevelPalette(int count) {
  std::vector<Rgb> table;
  for (int level = 0; level < count; ++level) {
    table.push_back(Grey(level));
  }
  return table;
}

TEST(ExactPaletteTest, HoldsEveryColourWhenTheyFitTheDepth) {
  const Rgb background{192, 192, 192};
  const struct {
    const char* what;
    Picture picture;
    int bits;
    std::optional<Rgb> reserved;
    std::optional<std::vector<Rgb>> palette;
  } cases[] = {
      {"sorted, each colour once",
       GreyPicture({{9, 3, 9}, {3, 5, 3}}),
       4,
       {},
       std::vector<Rgb>{Grey(3), Grey(5), Grey(9)}},
      {"sixteen colours fit four bits", Levels(16), 4, {}, LevelPalette(16)},
      {"seventeen do not", Levels(17), 4, {}, std::nullopt},
      {"the reserved colour takes an entry", Levels(16), 4, background, std::nullopt},
      {"the reserved colour counts once", GreyPicture({{192, 1}}), 1, background,
       std::vector<Rgb>{Grey(1), background}},
      {"256 colours fit eight bits", Levels(256), 8, {}, LevelPalette(256)},
      {"257 with the reserved one do not", Levels(256), 8, Rgb{1, 2, 3}, std::nullopt},
      {"colours apart only in blue", GreyPicture({{7}}), 1, Rgb{7, 7, 8},
       std::vector<Rgb>{Grey(7), Rgb{7, 7, 8}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExactPalette(c.picture, c.bits, c.reserved), c.palette) << c.what;
  }
}

// Two greys one step apart stay two entries, and every pixel maps back to its own colour.
TEST(ExactPaletteTest, ReductionWithItKeepsEveryPixel) {
  const Picture source = GreyPicture({{192, 193, 0}, {255, 128, 192}});
  const std::optional<std::vector<Rgb>> palette = ExactPalette(source, 4);
  ASSERT_TRUE(palette);
  const Picture reduced = ReduceColours(source, 4, *palette, false);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(reduced.PixelColour(x, y), source.PixelColour(x, y)) << x << ", " << y;
    }
  }
}

TEST(ExactPaletteTest, RefusesDepthsOutsideOneToEightBits) {
  EXPECT_THROW(ExactPalette(Levels(2), 0), std::invalid_argument);
  EXPECT_THROW(ExactPalette(Levels(2), 24), std::invalid_argument);
}

}  // namespace
}  // namespace morvane::imagekit
