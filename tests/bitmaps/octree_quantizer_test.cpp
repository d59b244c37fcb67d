/*
 * Runs small pictures through CQuantizer and compares the whole colour table in order. TableOf
 * takes the steps in sequence: construct with a colour count and a bit depth, process a picture,
 * then read the table. Padded supplies the black entries that follow the leaves.
 */
#include "bitmaps/octree_quantizer.h"

#include <gtest/gtest.h>

#include "test_pictures.h"

namespace morvane {
namespace {

using imagekit::Picture;
using imagekit::Rgb;
using test::Grey;
using test::RowOf;

std::vector<Rgb> TableOf(const Picture& picture, int colours, int bits) {
  CQuantizer quantizer(colours, bits);
  quantizer.ProcessImage(picture);
  return quantizer.ColourTable();
}

// The expected entries followed by black up to size.
std::vector<Rgb> Padded(std::vector<Rgb> entries, std::size_t size) {
  entries.resize(size);
  return entries;
}

TEST(Quantizer, TableListsLeavesByBit7OfRedGreenBlueThenBit6) {
  // At the top, bit 7 of red, green and blue adds 4, 2 and 1 to the child number; 0x40 lacks bit
  // 7, so both such colours go to child 0, where bit 6 puts blue (1) before red (4).
  const Picture picture =
      RowOf({{0x80, 0, 0}, {0, 0, 0x40}, {0, 0x80, 0}, {0x40, 0, 0}, {0, 0, 0x80}});
  EXPECT_EQ(TableOf(picture, 16, 4),
            Padded({{0, 0, 0x40}, {0x40, 0, 0}, {0, 0, 0x80}, {0, 0x80, 0}, {0x80, 0, 0}}, 16));
}

TEST(Quantizer, SixteenColoursAverageColoursThatAgreeInTheirUpperFourBits) {
  // 192 is 0xC0 and 200 is 0xC8: four bits give one leaf with mean 784 / 4 = 196, eight bits tell
  // them apart.
  const Picture picture = RowOf({Grey(192), Grey(200), Grey(200), Grey(192)});
  EXPECT_EQ(TableOf(picture, 16, 4), Padded({Grey(196)}, 16));
  EXPECT_EQ(TableOf(picture, 256, 8), Padded({Grey(192), Grey(200)}, 256));
}

TEST(Quantizer, EmptyPictureGivesAnAllBlackTable) {
  EXPECT_EQ(TableOf(Picture(), 16, 4), std::vector<Rgb>(16));
}

// Greys 0, 16, .., 240 fill the 16 leaves of a depth-4 tree; one more colour forces a fold.
TEST(Quantizer, SeventeenthLeafFoldsTheNewestNodeOfTheDeepestLevel) {
  std::vector<Rgb> pixels;
  for (int level = 0; level < 256; level += 16) pixels.push_back(Grey(level));
  // Shares its upper three bits with greys 0 and 16 but has bit 4 in red alone, so its leaf is
  // child 4, between grey 0 (child 0) and grey 16 (child 7).
  pixels.push_back({16, 0, 0});
  std::vector<Rgb> expected{Grey(0), {16, 0, 0}};
  for (int level = 16; level <= 208; level += 16) expected.push_back(Grey(level));
  expected.push_back(Grey(232));  // 224 and 240, the last node made at level 3
  EXPECT_EQ(TableOf(RowOf(pixels), 16, 4), expected);
}

// Leaves in tree order 0, 64, 128, 192, 255 with 1, 3, 1, 1 and 2 pixels.
TEST(Quantizer, BelowSixteenColoursRunsOfLeavesAverageByPixelCount) {
  const Picture picture =
      RowOf({Grey(0), Grey(64), Grey(64), Grey(64), Grey(128), Grey(192), Grey(255), Grey(255)});
  // Two colours: (0 + 3 * 64) / 4 = 48 and (128 + 192 + 2 * 255) / 4 = 207.5, cut to 207. Eight
  // colours exceed the five leaves, so none are merged.
  const struct {
    int colours;
    std::vector<Rgb> table;
  } cases[] = {
      {2, {Grey(48), Grey(207)}},  // leaves 0..1 and 2..4
      {8, Padded({Grey(0), Grey(64), Grey(128), Grey(192), Grey(255)}, 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colours);
    EXPECT_EQ(TableOf(picture, c.colours, 4), c.table);
  }
}

}  // namespace
}  // namespace morvane
