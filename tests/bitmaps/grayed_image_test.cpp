/*
 * Feeds one row of greys and colours through MakeGrayedImage and checks that the result is 8-bit,
 * that table entry i is grey i, and that a pixel's index is therefore its grey level.
 */
#include "bitmaps/grayed_image.h"

#include <gtest/gtest.h>

#include "test_pictures.h"

namespace morvane {
namespace {

using imagekit::Picture;
using imagekit::Rgb;
using test::Grey;
using test::RowOf;

TEST(GrayedImage, EightBitGreyRampWithWeightedLevels) {
  // The levels fit the weights 0.299, 0.587 and 0.114 with the fraction dropped: green 255 gives
  // 149.685, so 149.
  const struct {
    Rgb colour;
    int level;
  } cases[] = {
      {Grey(192), 192},   {Grey(255), 255},  {Grey(0), 0},         {{255, 0, 0}, 76},
      {{0, 255, 0}, 149}, {{0, 0, 255}, 29}, {{10, 200, 60}, 127},
  };
  std::vector<Rgb> pixels;
  for (const auto& c : cases) pixels.push_back(c.colour);
  const Picture grayed = MakeGrayedImage(RowOf(pixels));

  ASSERT_EQ(grayed.BitsPerPixel(), 8);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(grayed.ColourTable()[i], Grey(i)) << i;
  for (std::size_t x = 0; x < std::size(cases); ++x) {
    EXPECT_EQ(grayed.PixelIndex(static_cast<int>(x), 0), cases[x].level) << x;
  }
}

}  // namespace
}  // namespace morvane
