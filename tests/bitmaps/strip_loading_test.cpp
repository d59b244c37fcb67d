#include "bitmaps/strip_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "bitmaps/strip_reduction.h"
#include "picture_fixture.h"
#include "test_pictures.h"

namespace morvane {
namespace {

using imagekit::Picture;
using imagekit::Rgb;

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

const Rgb kBackground = test::Grey(192);

// Three 4 x 3 cells of true colours, more than 16 of them so that a reduction to 16 has to find
// its colours, with the background at each cell's bottom-left pixel. With alpha the background
// pixels are transparent and one pixel of the first cell is half so.
Picture TrueColours(bool alpha) {
  Picture picture = test::DistinctColours(12, 3, 0);
  for (int x = 0; x < 12; x += 4) {
    picture.SetPixelColour(x, 0, kBackground);
    if (alpha) picture.SetPixelAlpha(x, 0, 0);
  }
  if (alpha) picture.SetPixelAlpha(2, 1, 128);
  return picture;
}

// The strip Generate writes beside the variant at that depth (32: with alpha).
Picture StripAt(int bits, const Picture& trueColours) {
  return bits <= 8 ? ReduceKeepingBackground(trueColours, bits, kBackground) : trueColours;
}

// A cell of the variant is taken only where Generate would have written the strip's cell from it:
// a cell the strip holds otherwise (edited in another program, or generated without the variant)
// comes from the strip.
TEST(WithTrueColourCells, TakesTheVariantsCellsThatAreInStepWithTheStrip) {
  using Edit = std::function<void(Picture & strip, Picture & variant)>;
  struct Case {
    const char* name;
    int bits;
    Edit edit;
    std::vector<int> stale;
    bool matched = true;
    int cellWidth = 4;
    int cellHeight = 3;
  };
  const Edit none = [](Picture&, Picture&) {};
  const Case cases[] = {
      {"16 colours", 4, none, {}},
      {"16 colours, a grey nearest the background written with another entry",
       4,
       [](Picture& strip, Picture& variant) {
         variant = test::PictureOf(std::vector(3, std::vector(12, test::Grey(170))));
         variant.SetPixelColour(5, 1, test::Grey(190));
         strip = Picture(12, 3, 4);
         strip.SetColourTable({test::Grey(170), Rgb{255, 0, 0}, Rgb{0, 0, 255}, Rgb{0, 255, 0},
                               Rgb{}, Rgb{}, Rgb{}, Rgb{}, Rgb{}, Rgb{}, Rgb{}, Rgb{}, Rgb{}, Rgb{},
                               Rgb{}, kBackground});
       },
       {}},
      {"256 colours", 8, none, {}},
      {"true colour", 24, none, {}},
      {"32 bits with alpha", 32, none, {}},
      {"16 colours, a pixel of the second cell edited in the strip",
       4,
       [](Picture& strip, Picture&) {
         strip.SetPixelIndex(5, 1, (strip.PixelIndex(5, 1) + 1) % 15);
       },
       {1}},
      {"true colour, the third cell edited",
       24,
       [](Picture& strip, Picture&) {
         strip.SetPixelColour(10, 2, Rgb{1, 2, 3});
       },
       {2}},
      {"alpha, a pixel of the first cell made opaque in the strip",
       32,
       [](Picture& strip, Picture&) { strip.SetPixelAlpha(2, 1, 255); },
       {0}},
      {"alpha, another colour under a transparent pixel",
       32,
       [](Picture&, Picture& variant) {
         variant.SetPixelColour(4, 0, Rgb{1, 2, 3});
       },
       {}},
      {"a row below the cells differs",
       24,
       [](Picture& strip, Picture&) {
         strip.SetPixelColour(5, 0, Rgb{1, 2, 3});
       },
       {},
       true,
       4,
       2},
      {"the columns after the last whole cell differ",
       24,
       [](Picture& strip, Picture&) {
         strip.SetPixelColour(11, 1, Rgb{1, 2, 3});
       },
       {2},
       true,
       5},
      {"a variant of another width",
       24,
       [](Picture&, Picture& variant) { variant = Picture(8, 3, 24); },
       {},
       false},
      {"a variant without the strip's alpha",
       32,
       [](Picture&, Picture& variant) { variant.RemoveAlpha(); },
       {},
       false},
      {"an indexed variant",
       24,
       [](Picture&, Picture& variant) {
         variant = ReduceKeepingBackground(variant, 8, kBackground);
       },
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture variant = TrueColours(c.bits == 32);
    Picture strip = StripAt(c.bits, variant);
    c.edit(strip, variant);
    const TrueColourStrip merged = WithTrueColourCells(strip, variant, c.cellWidth, c.cellHeight);
    EXPECT_EQ(merged.matched, c.matched);
    EXPECT_EQ(merged.staleCells, c.stale);
    if (!c.matched) {
      EXPECT_EQ(merged.picture, strip);
      continue;
    }
    ASSERT_EQ(merged.picture.Width(), strip.Width());
    for (int y = 0; y < strip.Height(); ++y) {
      for (int x = 0; x < strip.Width(); ++x) {
        const bool stale = std::count(c.stale.begin(), c.stale.end(), x / c.cellWidth) > 0;
        const Picture& from = stale ? strip : variant;
        EXPECT_EQ(merged.picture.PixelColour(x, y), from.PixelColour(x, y)) << x << "," << y;
        EXPECT_EQ(merged.picture.PixelAlpha(x, y), from.PixelAlpha(x, y)) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace morvane
