/*
 * Checks how strips are reduced to 16 or 256 colours. ReduceColours is tested for depth, table and
 * diffusion, and then compared pixel by pixel with a plain reference reduction kept here, so a
 * faster search in it may not change a result. ReduceKeepingBackground is tested for the entry it
 * holds for the background and for keeping diffusion errors away from it. The pictures are
 * generated by the helpers, with fixed seeds where they use random numbers.
 */
#include "bitmaps/strip_reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "bitmaps/octree_quantizer.h"
#include "imagekit/colour_reduction.h"
#include "test_pictures.h"

namespace morvane {
namespace {

using imagekit::Picture;
using imagekit::Rgb;
using test::Grey;
using test::PictureOf;

// A 20 x 2 picture of 40 different colours.
Picture ManyColours() {
  // The rows differ in blue, 0 against 255, so even their first pixels are two colours. The
  // largest level is 19 * 12 = 228, which fits a byte.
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
  // Forty indices for forty colours: no two colours share an entry.
  EXPECT_EQ(used.size(), 40u);
  for (std::size_t i = 40; i < 256; ++i) EXPECT_EQ(reduced.ColourTable()[i], Rgb{}) << i;
}

// Greys 96 and 104 share a leaf whose average (98) the many 96 pixels pull down; 112 has its own.
Picture GreyBands() {
  // With 16 pixels of 96 and 8 of 104 in each row, the shared average is (16 * 96 + 8 * 104) / 24
  // = 98.67, cut to 98.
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
    // Columns 16 to 23 are the 104 band of GreyBands. Over its 8 rows that makes the 64 pixels
    // divided by below, so this helper fits only pictures of that layout. Red alone is enough
    // because the colours are greys.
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
  // Both reductions must pick the same table, or the band could differ for a reason other than
  // diffusion.
  ASSERT_EQ(plain.ColourTable(), diffused.ColourTable());
  EXPECT_EQ(plain.ColourTable()[0], Grey(98));
  EXPECT_EQ(plain.ColourTable()[1], Grey(112));

  const auto [plainMean, plainEntries] = MiddleBand(plain);
  // 104 is 6 away from 98 and 8 away from 112, so without diffusion the whole band falls to entry
  // 0.
  EXPECT_EQ(plainEntries, std::set<int>{0});
  EXPECT_EQ(plainMean, 98);

  const auto [diffusedMean, diffusedEntries] = MiddleBand(diffused);
  EXPECT_EQ(diffusedEntries, (std::set<int>{0, 1}));
  // Mixing 98 and 112 brings the mean back near the source level, where plain mapping stays 6
  // below it.
  EXPECT_NEAR(diffusedMean, 104, 2);
}

// The reduction as first written: the octree's colours, every pixel searched against the whole
// table, its error spread to the neighbours not mapped yet.
Picture ReferenceReduction(const Picture& source, int colours, bool diffuse) {
  const bool wide = colours == 256;
  CQuantizer quantizer(wide ? 256 : 16, wide ? 8 : 4);
  quantizer.ProcessImage(source);
  const std::vector<Rgb> table = quantizer.ColourTable();
  const int w = source.Width();
  const int h = source.Height();
  // Working copy in row order, with int channels so that a level plus its error can be clamped
  // before it is narrowed to a byte.
  std::vector<std::array<int, 3>> grid;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb c = source.PixelColour(x, y);
      grid.push_back({c.r, c.g, c.b});
    }
  }
  // Adds a share of the error to one neighbour and drops what falls outside the picture. There is
  // no check for a negative y because the calls pass only this row or the next. The integer
  // division cuts toward zero for each share: an error of 6 at weight 7 adds 42 / 16 = 2, and -6
  // adds -2. Rounding or clamping in another order would change later pixels, and with them the
  // comparison.
  const auto spread = [&](int x, int y, const std::array<int, 3>& error, int weight) {
    if (x < 0 || x >= w || y >= h) return;
    for (std::size_t c = 0; c < 3; ++c) {
      int& channel = grid[static_cast<std::size_t>(y * w + x)][c];
      channel = std::clamp(channel + error[c] * weight / 16, 0, 255);
    }
  };
  Picture result(w, h, wide ? 8 : 4);
  result.SetColourTable(table);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::array<int, 3> c = grid[static_cast<std::size_t>(y * w + x)];
      // The casts lose nothing, since source levels are bytes and spread clamps every sum to 0 to
      // 255.
      const int index = imagekit::NearestColourIndex(
          table, Rgb{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                     static_cast<std::uint8_t>(c[2])});
      result.SetPixelIndex(x, y, index);
      if (!diffuse) continue;
      const Rgb chosen = table[static_cast<std::size_t>(index)];
      const std::array<int, 3> error{c[0] - chosen.r, c[1] - chosen.g, c[2] - chosen.b};
      // These four pixels come later in the scan, left to right and top to bottom, so each is
      // mapped with its errors already added. The weights have to match those of ReduceColours, or
      // the comparison fails wherever diffusion is on.
      spread(x + 1, y, error, 7);
      spread(x - 1, y + 1, error, 2);
      spread(x, y + 1, error, 4);
      spread(x + 1, y + 1, error, 1);
    }
  }
  return result;
}

// Red rises to the right and green from row to row, each with a little grain, while blue jumps
// where x * y passes a multiple of 256. The clamp matters at the edges: a grain of -6 at x = 0
// would otherwise wrap to 250.
Picture Shaded(int width, int height) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> grain(-6, 6);
  std::vector<std::vector<Rgb>> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      rows[static_cast<std::size_t>(y)].push_back(
          {static_cast<std::uint8_t>(std::clamp(x * 255 / width + grain(random), 0, 255)),
           static_cast<std::uint8_t>(std::clamp(y * 255 / height + grain(random), 0, 255)),
           static_cast<std::uint8_t>((x * y) % 256)});
    }
  }
  return PictureOf(rows);
}

// Random colours without any smooth areas; at side 48 there are 2304 pixels, far more than either
// table can hold.
Picture Noise(int side) {
  std::mt19937 random(12);
  std::uniform_int_distribution<int> channel(0, 255);
  std::vector<std::vector<Rgb>> rows(static_cast<std::size_t>(side));
  for (auto& row : rows) {
    for (int x = 0; x < side; ++x) {
      row.push_back({static_cast<std::uint8_t>(channel(random)),
                     static_cast<std::uint8_t>(channel(random)),
                     static_cast<std::uint8_t>(channel(random))});
    }
  }
  return PictureOf(rows);
}

TEST(StripReduction, MapsEveryPixelAsTheWholeTableSearchDoes) {
  const std::vector<std::pair<const char*, Picture>> pictures{
      {"shaded, with grain", Shaded(96, 64)},
      {"noise", Noise(48)},
      {"grey bands", GreyBands()},
      {"forty colours", ManyColours()}};
  for (const auto& [name, picture] : pictures) {
    for (const int colours : {16, 256}) {
      for (const bool diffuse : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << name << ", " << colours << " colours, diffusion " << diffuse);
        // Both sides reduce the same picture object, so the test does not depend on which numbers
        // the library's random distribution yields.
        EXPECT_TRUE(ReduceColours(picture, colours, diffuse) ==
                    ReferenceReduction(picture, colours, diffuse));
      }
    }
  }
}

// One row: `others` distinct colours far from grey, then the background and a grey next to it.
Picture RowWithBackground(int others, Rgb background, Rgb nearBackground) {
  std::vector<Rgb> row;
  for (int i = 0; i < others; ++i) {
    // Red counts the column and green the block of 20, so i = 45 gives {60, 24, 255}. The colours
    // stay distinct up to 440 of them; after that green would pass 255 and wrap.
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
  // The row adds two greys to the others: 13 + 2 = 15 colours fit 16 entries and 250 + 2 = 252 fit
  // 256, while 42 and 302 do not.
  for (const Case& c :
       {Case{"16 colours fit, 192 and 194 stay apart", 4, 13, true},
        Case{"more than 16 colours", 4, 40, false}, Case{"256 colours fit", 8, 250, true},
        Case{"more than 256 colours", 8, 300, false}})
    for (const bool diffuse : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << ", diffusion " << diffuse);
      const Picture source = RowWithBackground(c.others, background, Grey(194));
      const Picture reduced = ReduceKeepingBackground(source, c.bits, background, diffuse);
      ASSERT_EQ(reduced.BitsPerPixel(), c.bits);
      // The near grey is the last pixel and the background is the one before it.
      const int last = source.Width() - 1;
      EXPECT_EQ(reduced.PixelColour(last - 1, 0), background) << "exactly the chosen colour";
      EXPECT_NE(reduced.PixelColour(last, 0), background) << "a near grey does not take its entry";
      if (c.exact) {
        for (int x = 0; x < source.Width(); ++x) {
          EXPECT_EQ(reduced.PixelColour(x, 0), source.PixelColour(x, 0)) << x;
        }
      } else {
        // When colours have to be merged, the background takes the last entry, 15 or 255, and the
        // loop below checks that no other pixel maps to it.
        const int reserved = (1 << c.bits) - 1;
        EXPECT_EQ(reduced.ColourTable()[reserved], background);
        for (int x = 0; x < source.Width(); ++x) {
          EXPECT_EQ(reduced.PixelIndex(x, 0) == reserved, x == last - 1) << x;
        }
      }
    }
}

// Save diffuses, but no error crosses into or out of the background: a shaded picture beside a
// field of background reduces as it does alone, and the field keeps its colour exactly.
TEST(StripReduction, DiffusionLeavesTheBackgroundOutOfTheErrors) {
  const Rgb background = Grey(192);
  const Picture shaded = Shaded(24, 16);
  std::vector<std::vector<Rgb>> rows(16);
  for (int y = 0; y < 16; ++y) {
    // Eight columns of background stand left of the picture, so an error passed down and to the
    // left from its first column would land in the field.
    rows[y].assign(8, background);
    for (int x = 0; x < 24; ++x) rows[y].push_back(shaded.PixelColour(x, y));
  }
  for (const int bits : {4, 8}) {
    SCOPED_TRACE(bits);
    const Picture reduced = ReduceKeepingBackground(PictureOf(rows), bits, background, true);
    // The reference has no field: errors leaving its left edge are simply dropped. Equal pixels
    // also need equal colours to choose from, so the field may not influence how the table is
    // made.
    const Picture alone = ReduceKeepingBackground(shaded, bits, background, true);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 32; ++x) {
        // The picture starts at column 8 here and at column 0 in the reference, hence the shift.
        EXPECT_EQ(reduced.PixelColour(x, y), x < 8 ? background : alone.PixelColour(x - 8, y))
            << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace morvane
