#include "bitmaps/strip_reduction.h"

#include <gtest/gtest.h>

#include <set>

#include "test_pictures.h"

namespace morvane {
namespace {

using imagekit::Picture;
using imagekit::Rgb;
using test::Grey;
using test::PictureOf;

// A 20 x 2 picture of 40 different colours.
Picture ManyColours() {
  std::vector<std::vector<Rgb>> rows(2);
  for (int x = 0; x < 20; ++x) {
    rows[0].push_back({static_cast<std::uint8_t>(x * 12), 0, 0});
    rows[1].push_back({0, static_cast<std::uint8_t>(x * 12), 255});
  }
  return PictureOf(rows);
}

TEST(StripReduction, ColourCountGivesTheDepthAndTableSize) {
  const Picture source = ManyColours();
  for (const auto& [colours, bits] : {std::pair{16, 4}, std::pair{256, 8}}) {
    SCOPED_TRACE(colours);
    const Picture reduced = ReduceColours(source, colours, true);
    EXPECT_EQ(reduced.BitsPerPixel(), bits);
    EXPECT_EQ(reduced.ColourTable().size(), static_cast<std::size_t>(colours));
    EXPECT_EQ(reduced.Width(), source.Width());
    EXPECT_EQ(reduced.Height(), source.Height());
  }
}

TEST(StripReduction, TwoHundredFiftySixColoursKeepEveryColourAndPadWithBlack) {
  const Picture source = ManyColours();
  const Picture reduced = ReduceColours(source, 256, true);
  std::set<int> used;
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) {
      EXPECT_EQ(reduced.PixelColour(x, y), source.PixelColour(x, y)) << x << "," << y;
      used.insert(reduced.PixelIndex(x, y));
    }
  }
  EXPECT_EQ(used.size(), 40u);
  for (std::size_t i = 40; i < 256; ++i) EXPECT_EQ(reduced.ColourTable()[i], Rgb{}) << i;
}

// Greys 96 and 104 share a leaf whose average (98) the many 96 pixels pull down; 112 has its own.
Picture GreyBands() {
  std::vector<Rgb> row(16, Grey(96));
  row.insert(row.end(), 8, Grey(104));
  row.insert(row.end(), 8, Grey(112));
  return PictureOf(std::vector<std::vector<Rgb>>(8, row));
}

// Mean level of the 104 band after reduction, and the table entries it uses.
std::pair<double, std::set<int>> MiddleBand(const Picture& reduced) {
  double sum = 0;
  std::set<int> entries;
  for (int y = 0; y < reduced.Height(); ++y) {
    for (int x = 16; x < 24; ++x) {
      sum += reduced.PixelColour(x, y).r;
      entries.insert(reduced.PixelIndex(x, y));
    }
  }
  return {sum / 64, entries};
}

TEST(StripReduction, DiffusionMixesNeighbouringEntriesWhereMappingAloneRoundsOff) {
  const Picture source = GreyBands();
  const Picture plain = ReduceColours(source, 16, false);
  const Picture diffused = ReduceColours(source, 16, true);
  ASSERT_EQ(plain.ColourTable(), diffused.ColourTable());
  EXPECT_EQ(plain.ColourTable()[0], Grey(98));
  EXPECT_EQ(plain.ColourTable()[1], Grey(112));

  const auto [plainMean, plainEntries] = MiddleBand(plain);
  EXPECT_EQ(plainEntries, std::set<int>{0});
  EXPECT_EQ(plainMean, 98);

  const auto [diffusedMean, diffusedEntries] = MiddleBand(diffused);
  EXPECT_EQ(diffusedEntries, (std::set<int>{0, 1}));
  EXPECT_NEAR(diffusedMean, 104, 2);
}

// One row: `others` distinct colours far from grey, then the background and a grey next to it.
Picture RowWithBackground(int others, Rgb background, Rgb nearBackground) {
  std::vector<Rgb> row;
  for (int i = 0; i < others; ++i) {
    row.push_back(
        {static_cast<std::uint8_t>(i % 20 * 12), static_cast<std::uint8_t>(i / 20 * 12), 255});
  }
  row.push_back(background);
  row.push_back(nearBackground);
  return test::RowOf(row);
}

TEST(StripReduction, KeepingTheBackgroundGivesItAnEntryOfItsOwn) {
  const Rgb background = Grey(192);
  struct Case {
    const char* name;
    int bits;
    int others;
    bool exact;  // every colour fits, so every pixel keeps its own
  };
  for (const Case& c :
       {Case{"16 colours fit, 192 and 194 stay apart", 4, 13, true},
        Case{"more than 16 colours", 4, 40, false}, Case{"256 colours fit", 8, 250, true},
        Case{"more than 256 colours", 8, 300, false}}) {
    SCOPED_TRACE(c.name);
    const Picture source = RowWithBackground(c.others, background, Grey(194));
    const Picture reduced = ReduceKeepingBackground(source, c.bits, background);
    ASSERT_EQ(reduced.BitsPerPixel(), c.bits);
    const int last = source.Width() - 1;
    EXPECT_EQ(reduced.PixelColour(last - 1, 0), background) << "exactly the chosen colour";
    EXPECT_NE(reduced.PixelColour(last, 0), background) << "a near grey does not take its entry";
    if (c.exact) {
      for (int x = 0; x < source.Width(); ++x) {
        EXPECT_EQ(reduced.PixelColour(x, 0), source.PixelColour(x, 0)) << x;
      }
    } else {
      const int reserved = (1 << c.bits) - 1;
      EXPECT_EQ(reduced.ColourTable()[reserved], background);
      for (int x = 0; x < source.Width(); ++x) {
        EXPECT_EQ(reduced.PixelIndex(x, 0) == reserved, x == last - 1) << x;
      }
    }
  }
}

}  // namespace
}  // namespace morvane
