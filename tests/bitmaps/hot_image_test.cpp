/*
 * Raises the contrast of one-row strips with MakeHotImage and compares exact colours. The first
 * pixel of a strip sets the background colour, so the background goes in front and the colours
 * under test behind it. The tests cover the level arithmetic, contrast 0 as the identity, and the
 * background's return to its own colour.
 */
#include "bitmaps/hot_image.h"

#include <gtest/gtest.h>

#include "test_pictures.h"

namespace morvane {
namespace {

using imagekit::Picture;
using imagekit::Rgb;
using test::Grey;
using test::RowOf;

// The origin pixel is the background: grey 128, which no contrast moves.
TEST(HotImage, ChannelLevelsMoveAwayFrom128ByTheContrast) {
  // The distance from 128 grows by the contrast in percent, then the sum is cut to an integer and
  // held in 0..255: at 75, 192 gives 128 + 64 * 1.75 = 240, 201 gives 255.75 and so 255, 127 gives
  // 126.25 and so 126.
  const struct {
    int contrast;
    int level;
    int hot;
  } cases[] = {
      {0, 0, 0},      {0, 77, 77},    {0, 255, 255},   {75, 192, 240},  {75, 200, 254},
      {75, 201, 255}, {75, 230, 255}, {75, 127, 126},  {75, 64, 16},    {75, 0, 0},
      {100, 64, 0},   {100, 100, 72}, {100, 150, 172}, {100, 192, 255}, {100, 127, 126},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "contrast " << c.contrast << " level " << c.level);
    const Picture hot = MakeHotImage(RowOf({Grey(128), Grey(c.level)}), c.contrast);
    EXPECT_EQ(hot.PixelColour(1, 0), Grey(c.hot));
  }
}

TEST(HotImage, ContrastZeroLeavesTheStripAsItIs) {
  const Picture strip = RowOf({Grey(192), {10, 200, 33}, {255, 0, 128}, {1, 2, 3}});
  EXPECT_EQ(MakeHotImage(strip, 0), strip);
}

TEST(HotImage, BackgroundKeepsItsColourAndSoDoesAPictureLandingOnItsNewColour) {
  const struct {
    Rgb background;
    std::vector<Rgb> picture;
    std::vector<Rgb> hot;
  } cases[] = {
      {Grey(255), {Grey(192), {192, 0, 0}}, {Grey(240), {240, 0, 0}}},
      // 192 goes to 240 and comes back, and so does the picture's own 192 grey.
      {Grey(192), {Grey(192), {192, 0, 0}, Grey(240)}, {Grey(192), {240, 0, 0}, Grey(255)}},
  };
  for (const auto& c : cases) {
    std::vector<Rgb> strip{c.background};
    strip.insert(strip.end(), c.picture.begin(), c.picture.end());
    std::vector<Rgb> expected{c.background};
    expected.insert(expected.end(), c.hot.begin(), c.hot.end());
    EXPECT_EQ(MakeHotImage(RowOf(strip), 75), RowOf(expected));
  }
}

}  // namespace
}  // namespace morvane
