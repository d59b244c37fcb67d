/*
 * Runs drawing operations on tiny pictures written as rows of letters and compares the whole
 * result with a second such drawing. A case holds the picture before, a function that draws on it
 * and the picture after; one shared test body turns the letters into a picture, runs the function
 * and turns the result back into letters. Because the comparison covers the full picture, a stray
 * pixel fails a case just as a missing one does. The cases come in groups for lines, rectangles,
 * flood fills and overlays, and a separate test fills a picture too large to write out.
 */
#include "imagekit/drawing.h"

#include <gtest/gtest.h>

#include <functional>

#include "pixel_art.h"

namespace morvane::imagekit {
namespace {

using test::Art;
using test::FromArt;
using test::ToArt;

// In the drawings 'r' stands for this ink, 'b' for the blue one and '.' for a transparent pixel.
const Ink kRedInk = OpaqueInk({255, 0, 0});
const Ink kBlueInk = OpaqueInk({0, 0, 255});

// Points count rows from the bottom: in a picture of four rows, y = 3 is the first row written.
struct DrawCase {
  const char* name;
  Art before;
  // Draws on the picture in place; the test body passes it a fresh picture built from the drawing
  // before.
  std::function<void(Picture&)> draw;
  Art after;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in its
// messages; without it the parameter would be shown as raw bytes.
void PrintTo(const DrawCase& c, std::ostream* out) {
  *out << c.name;
}

class Drawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(Drawing, ChangesExactlyThesePixels) {
  const DrawCase& c = GetParam();
  Picture picture = FromArt(c.before);
  c.draw(picture);
  // Comparing letters instead of pictures makes a failure print both drawings, where the wrong
  // pixel can be seen.
  EXPECT_EQ(ToArt(picture), c.after);
}

const Art kEmpty4{"....", "....", "....", "...."};

// The last argument turns the case name into part of the test name, so names must be unique within
// a group and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, Drawing,
                         ::testing::Values(DrawCase{"OnePointIsOnePixel",
                                                    kEmpty4,
                                                    [](Picture& p) {
                                                      // Both ends are the same point, so there is no
                                                      // direction to step in, yet the pixel must still be
                                                      // drawn.
                                                      DrawLine(p, {1, 2}, {1, 2}, kRedInk);
                                                    },
                                                    {"....", ".r..", "....", "...."}},
                                           DrawCase{"HorizontalIncludesBothEnds",
                                                    kEmpty4,
                                                    [](Picture& p) {
                                                      // The ends are given right to left, so the line must
                                                      // also step towards smaller x, and both end pixels
                                                      // belong to it.
                                                      DrawLine(p, {3, 0}, {0, 0}, kRedInk);
                                                    },
                                                    {"....", "....", "....", "rrrr"}},
                                           DrawCase{"Diagonal",
                                                    kEmpty4,
                                                    [](Picture& p) {
                                                      DrawLine(p, {0, 3}, {3, 0}, kRedInk);
                                                    },
                                                    {"r...", ".r..", "..r.", "...r"}},
                                           // One pixel per column of a shallow line; at a tie (x =
                                           // 1, y = 0.5) it steps up.
                                           DrawCase{"ShallowHasOnePixelPerColumn",
                                                    {".....", ".....", "....."},
                                                    [](Picture& p) {
                                                      // The ideal heights for x = 0 to 4 are 0, 0.5, 1,
                                                      // 1.5 and 2; the ties at x = 1 and x = 3 go to rows
                                                      // 1 and 2.
                                                      DrawLine(p, {0, 0}, {4, 2}, kRedInk);
                                                    },
                                                    {"...rr", ".rr..", "r...."}},
                                           DrawCase{"SteepHasOnePixelPerRow",
                                                    {"...", "...", "...", "...", "..."},
                                                    [](Picture& p) {
                                                      // Here y is the longer axis, so the line takes one
                                                      // pixel per row. The ideal x for y = 3 is 1.5 and
                                                      // for y = 1 it is 0.5; these ties go to columns 1
                                                      // and 0, which, as in the shallow case, is the step
                                                      // towards the second point.
                                                      DrawLine(p, {2, 4}, {0, 0}, kRedInk);
                                                    },
                                                    {"..r", ".r.", ".r.", "r..", "r.."}},
                                           DrawCase{"OutsideThePictureIsSkipped",
                                                    kEmpty4,
                                                    [](Picture& p) {
                                                      // Columns -2, -1, 4 and 5 do not exist in a picture
                                                      // four wide; skipping them must not shift or shorten
                                                      // the part that is inside.
                                                      DrawLine(p, {-2, 1}, {5, 1}, kRedInk);
                                                    },
                                                    {"....", "....", "rrrr", "...."}},
                                           DrawCase{"TransparentInkErases",
                                                    {"rrrr", "rrrr"},
                                                    [](Picture& p) {
                                                      // Transparent ink replaces the pixel with
                                                      // transparency; if it were blended over the picture,
                                                      // the red would stay.
                                                      DrawLine(p, {1, 0}, {2, 1}, kTransparentInk);
                                                    },
                                                    {"rr.r", "r.rr"}}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Rectangles, Drawing,
    ::testing::Values(DrawCase{"OutlineFromEitherCorner",
                               {".....", ".....", ".....", "....."},
                               [](Picture& p) {
                                 // The corners are lower right and upper left, so they have to be
                                 // put in order first. Both belong to the outline: it covers
                                 // columns 0 to 3, and column 4 stays empty.
                                 DrawRectangle(p, {3, 0}, {0, 3}, kRedInk, RectangleStyle::Outline);
                               },
                               {"rrrr.", "r..r.", "r..r.", "rrrr."}},
                      DrawCase{"OutlineKeepsTheInside",
                               {"bbbb", "bbbb", "bbbb"},
                               [](Picture& p) {
                                 DrawRectangle(p, {0, 0}, {3, 2}, kRedInk, RectangleStyle::Outline);
                               },
                               {"rrrr", "rbbr", "rrrr"}},
                      DrawCase{"Filled",
                               kEmpty4,
                               [](Picture& p) {
                                 // Corners are inclusive, so from 1 to 2 is two pixels each way,
                                 // four in all.
                                 DrawRectangle(p, {1, 1}, {2, 2}, kRedInk, RectangleStyle::Filled);
                               },
                               {"....", ".rr.", ".rr.", "...."}},
                      DrawCase{"OneRowHigh",
                               kEmpty4,
                               [](Picture& p) {
                                 // With both corners on one row the top and bottom edges coincide,
                                 // and the outline is a plain line of three pixels.
                                 DrawRectangle(p, {0, 1}, {2, 1}, kRedInk, RectangleStyle::Outline);
                               },
                               {"....", "....", "rrr.", "...."}},
                      // The edges stay where the corners are, so the clipped sides do not show.
                      DrawCase{"ReachingOutside",
                               kEmpty4,
                               [](Picture& p) {
                                 // Only the left edge at x = 1 and the bottom edge at y = 1 are
                                 // inside. Moving the far corner to (3, 3) instead would wrongly
                                 // draw a top and a right edge along the border.
                                 DrawRectangle(p, {1, 1}, {9, 9}, kRedInk, RectangleStyle::Outline);
                               },
                               {".r..", ".r..", ".rrr", "...."}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    FloodFills, Drawing,
    ::testing::Values(DrawCase{"StopsAtOtherColours",
                               {"..b..", ".b.b.", "..b.."},
                               [](Picture& p) {
                                 // The seed is enclosed by blue on its four sides, so the fill is
                                 // that one pixel.
                                 FloodFill(p, {2, 1}, kRedInk);
                               },
                               {"..b..", ".brb.", "..b.."}},
                      DrawCase{"DoesNotPassDiagonally",
                               {"bb.", "b.b", ".bb"},
                               [](Picture& p) {
                                 // The centre touches the seed only at a corner, and the fill
                                 // spreads only through shared sides, so the centre stays empty.
                                 FloodFill(p, {0, 0}, kRedInk);
                               },
                               {"bb.", "b.b", "rbb"}},
                      DrawCase{"FillsTheOutsideUpToTheEdges",
                               {"....", ".bb.", "...."},
                               [](Picture& p) {
                                 // The area runs around the blue block along the picture's border,
                                 // so the fill has to turn corners and stop at the picture's
                                 // edges.
                                 FloodFill(p, {0, 0}, kRedInk);
                               },
                               {"rrrr", "rbbr", "rrrr"}},
                      // R is red but for one step of its red value: not the same colour.
                      DrawCase{"MatchesTheColourExactly",
                               {"rrRr"},
                               [](Picture& p) {
                                 FloodFill(p, {0, 0}, kBlueInk);
                               },
                               {"bbRr"}},
                      DrawCase{"TransparentInkMakesTheAreaTransparent",
                               {"rrb", "brr"},
                               [](Picture& p) {
                                 // The seed is the middle of the top row. The fill goes left and
                                 // also down to the bottom row, then right, and erases four red
                                 // pixels.
                                 FloodFill(p, {1, 1}, kTransparentInk);
                               },
                               {"..b", "b.."}},
                      DrawCase{"SameInkChangesNothing",
                               {"r.r"},
                               [](Picture& p) {
                                 // The seed already has the ink's colour. A fill that knows
                                 // finished pixels only by their changed colour would keep finding
                                 // the same ones here, so this case needs an early exit.
                                 FloodFill(p, {1, 0}, kTransparentInk);
                               },
                               {"r.r"}},
                      DrawCase{"SeedOutsideChangesNothing",
                               {"..", ".."},
                               [](Picture& p) {
                                 // Column 2 is the first one past a picture two wide, so there is
                                 // no seed colour to match.
                                 FloodFill(p, {2, 0}, kRedInk);
                               },
                               {"..", ".."}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Overlays, Drawing,
    ::testing::Values(DrawCase{"TransparentPixelsLetThePictureShow",
                               {"bbbb", "bbbb", "bbbb"},
                               [](Picture& p) {
                                 // The point is where the overlay's bottom-left pixel lands. Its
                                 // red pixels at (0, 1) and (1, 0) therefore end up at (1, 1) and
                                 // (2, 0).
                                 OverlayPicture(p, {1, 0}, FromArt({"r.", ".r"}));
                               },
                               {"bbbb", "brbb", "bbrb"}},
                      DrawCase{"PartsOutsideAreDropped",
                               {"...", "..."},
                               [](Picture& p) {
                                 // The overlay's left column falls at x = -1 and its upper row at
                                 // y = 2, both outside, so only 'w', its lower right pixel, lands,
                                 // at (0, 1).
                                 OverlayPicture(p, {-1, 1}, FromArt({"rg", "kw"}));
                               },
                               {"w..", "..."}}),
    [](const auto& info) { return std::string(info.param.name); });

// A fill over a whole large area must not recurse per pixel.
TEST(FloodFillTest, FillsALargePicture) {
  // The area has 360000 pixels, so one nested call per pixel could exhaust the stack.
  Picture picture = MakeWorkingPicture(600, 600);
  FloodFill(picture, {300, 300}, kRedInk);
  // The seed is in the middle; opposite corners show that the fill spread in both directions on
  // both axes.
  EXPECT_EQ(InkAt(picture, 0, 0), kRedInk);
  EXPECT_EQ(InkAt(picture, 599, 599), kRedInk);
}

}  // namespace
}  // namespace morvane::imagekit
