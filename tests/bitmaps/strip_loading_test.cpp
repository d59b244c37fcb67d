#include "bitmaps/strip_loading.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// A strip whose cells at the button height make more pixels than a picture may have is refused,
// however few pixels its file declares; one at the limit is not.
TEST(OversizedStripProblem, RefusesCellsBeyondTheLargestPicture) {
  struct Case {
    int width;
    int height;
    int cellHeight;
    bool refused;
  };
  for (const Case& c :
       {Case{16777216, 4, 4, false}, Case{16777216, 4, 5, true}, Case{16777216, 1, 256, true},
        Case{262144, 256, 256, false}, Case{160000, 15, 15, false}}) {
    const StripPicture strip{imagekit::Picture(c.width, c.height, 1), "res\\toolbar.bmp"};
    const std::optional<std::string> problem = OversizedStripProblem(strip, c.cellHeight);
    EXPECT_EQ(problem.has_value(), c.refused) << c.width << " x " << c.cellHeight;
  }
  EXPECT_EQ(OversizedStripProblem({imagekit::Picture(16777216, 4, 1), "res\\toolbar.bmp"}, 15),
            "The bitmap res\\toolbar.bmp is too large: 16777216 pixels wide, with buttons 15 "
            "pixels high it makes a strip of more than 67108864 pixels.");
}

}  // namespace
}  // namespace morvane
