/*
 * Checks three pixel conversions: flattening a picture onto a background at 24 bits, turning it
 * into 8-bit grey, and sending its channels through a lookup table. The flattening tests share a
 * helper that runs both overloads and compares the first result with the single-pixel function;
 * the tests then check both results against fixed colours.
 */
#include "imagekit/colour_conversion.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace morvane::imagekit {
namespace {

// Both conversions: from a picture that stays, and in place from one that is passed on. Each pixel
// of the result is also what ColourOnBackground gives for it.
std::vector<Picture> Conversions(const Picture& picture, Rgb background) {
  // The second call gets a temporary copy to consume, because the original is still needed for the
  // comparison below.
  std::vector<Picture> flat{ConvertTo24(picture, background),
                            ConvertTo24(Picture(picture), background)};
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      EXPECT_EQ(ColourOnBackground(picture, x, y, background), flat[0].PixelColour(x, y));
    }
  }
  return flat;
}

TEST(ConvertTo24Test, FlattensAlphaOntoTheBackground) {
  Picture picture(3, 1, 24);
  picture.Fill(Rgb{200, 100, 0});
  picture.SetPixelAlpha(0, 0, 0);
  picture.SetPixelAlpha(1, 0, 128);
  for (const Picture& flat : Conversions(picture, Rgb{0, 0, 255})) {
    EXPECT_FALSE(flat.HasAlpha());
    EXPECT_EQ(flat.PixelColour(0, 0), (Rgb{0, 0, 255}));
    // Alpha 128 of 255: red 200 * 128 / 255 gives 100, green gives 50, and the background's blue
    // 255 * 127 / 255 gives 127.
    EXPECT_EQ(flat.PixelColour(1, 0), (Rgb{100, 50, 127}));
    EXPECT_EQ(flat.PixelColour(2, 0), (Rgb{200, 100, 0}));
  }
}

TEST(ConvertTo24Test, ExpandsIndexedPixelsThroughTheirTable) {
  Picture picture(2, 2, 1);
  picture.SetColourTable({Rgb{1, 2, 3}, Rgb{4, 5, 6}});
  picture.SetPixelIndex(1, 1, 1);
  picture.SetPixelAlpha(0, 1, 0);  // a transparent palette entry, as a GIF gives it
  for (const Picture& flat : Conversions(picture, Rgb{9, 9, 9})) {
    EXPECT_EQ(flat.BitsPerPixel(), 24);
    EXPECT_FALSE(flat.HasAlpha());
    EXPECT_EQ(flat.PixelColour(0, 0), (Rgb{1, 2, 3}));
    EXPECT_EQ(flat.PixelColour(1, 1), (Rgb{4, 5, 6}));
    // The pixel has index 0 like its neighbours, but its alpha of 0 puts the background in place
    // of the table's colour.
    EXPECT_EQ(flat.PixelColour(0, 1), (Rgb{9, 9, 9}));
  }
}

TEST(ConvertToGreyTest, WeightsChannelsAndKeepsGreyLevels) {
  Picture picture(4, 1, 24);
  picture.SetPixelColour(0, 0, Rgb{192, 192, 192});
  picture.SetPixelColour(1, 0, Rgb{255, 0, 0});
  picture.SetPixelColour(2, 0, Rgb{0, 255, 0});
  picture.SetPixelColour(3, 0, Rgb{255, 255, 255});
  const Picture grey = ConvertToGrey(picture);
  ASSERT_EQ(grey.BitsPerPixel(), 8);
  EXPECT_EQ(grey.PixelIndex(0, 0), 192);
  // Weights are in 1024ths, fractions dropped: red gives 76 and green 149. If the weights added up
  // to even one less than 1024, white would come out as 254.
  EXPECT_EQ(grey.PixelIndex(1, 0), (306 * 255) >> 10);
  EXPECT_EQ(grey.PixelIndex(2, 0), (601 * 255) >> 10);
  EXPECT_EQ(grey.PixelIndex(3, 0), 255);
  EXPECT_EQ(grey.ColourTable()[77], (Rgb{77, 77, 77}));
}

TEST(ApplyChannelTableTest, MapsPixelsOrTheColourTable) {
  std::array<std::uint8_t, 256> invert{};
  // Counting up from the back gives entry i the value 255 - i, so 100 maps to 155.
  std::iota(invert.rbegin(), invert.rend(), std::uint8_t{0});
  Picture rgb(1, 1, 24);
  rgb.SetPixelColour(0, 0, Rgb{0, 100, 255});
  ApplyChannelTable(rgb, invert);
  EXPECT_EQ(rgb.PixelColour(0, 0), (Rgb{255, 155, 0}));
  Picture indexed(1, 1, 4);
  indexed.SetColourTable({Rgb{10, 20, 30}});
  ApplyChannelTable(indexed, invert);
  // An indexed picture keeps its indexes and has its table mapped instead: 10 becomes 245.
  EXPECT_EQ(indexed.PixelIndex(0, 0), 0);
  EXPECT_EQ(indexed.PixelColour(0, 0), (Rgb{245, 235, 225}));
}

}  // namespace
}  // namespace morvane::imagekit
