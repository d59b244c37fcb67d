#include "editing/picture_zoom.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(PictureZoomTest, FitIsTheLargestWholeFactorThatFits) {
  EXPECT_EQ(FitZoom(16, 15, 400, 300), 20);  // 300 / 15 rows
  EXPECT_EQ(FitZoom(16, 16, 2000, 2000), 32);
  EXPECT_EQ(FitZoom(300, 10, 200, 200), 1);  // too wide: at least 1
  EXPECT_EQ(FitZoom(0, 0, 200, 200), 1);
}

struct StepCase {
  int zoom;
  int steps;
  int result;
};

TEST(PictureZoomTest, StepsGoFromLevelToLevel) {
  const StepCase cases[] = {
      {4, 1, 6},  {4, -1, 3},  {2, -1, 2},   {32, 1, 32},
      {4, 3, 12}, {20, 1, 24}, {20, -1, 16},  // a fitted factor between levels
      {1, 1, 2},  {1, -1, 1},                 // a fitted factor below the levels
  };
  for (const StepCase& c : cases) {
    EXPECT_EQ(SteppedZoom(c.zoom, c.steps), c.result) << c.zoom << " by " << c.steps;
  }
}

TEST(PictureZoomTest, ViewPositionsMapToPicturePixelsBottomUp) {
  EXPECT_EQ(ViewToPicture(0, 0, 8, 16), (imagekit::PixelPoint{0, 15}));
  EXPECT_EQ(ViewToPicture(15, 127, 8, 16), (imagekit::PixelPoint{1, 0}));
  EXPECT_EQ(ViewToPicture(16, 128, 8, 16), (imagekit::PixelPoint{2, -1}));
  // Just left of and above the picture are outside it, not its first pixel.
  EXPECT_EQ(ViewToPicture(-1, -1, 8, 16), (imagekit::PixelPoint{-1, 16}));
}

}  // namespace
}  // namespace morvane
