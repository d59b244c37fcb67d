/*
 * Checks flips, turns and wrapping shifts on a tiny picture drawn as text, one character per pixel
 * and the top row first. FromArt turns the drawing into a Picture, the transform runs, and ToArt
 * turns the result back for comparison. Each case in the list becomes a test of its own.
 */
#include "imagekit/picture_transforms.h"

#include <gtest/gtest.h>

#include <functional>

#include "pixel_art.h"

namespace morvane::imagekit {
namespace {

using test::Art;
using test::FromArt;
using test::ToArt;

// A std::function holds plain functions and lambdas alike, so the shifts can bind their offsets
// and still fit the same table.
struct TransformCase {
  const char* name;
  std::function<Picture(const Picture&)> transform;
  Art after;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const TransformCase& c, std::ostream* out) {
  *out << c.name;
}

// Not square and without symmetry, so every wrong mapping shows.
const Art kBefore{"rg.", "bkw"};

class Transform : public ::testing::TestWithParam<TransformCase> {};

TEST_P(Transform, MovesThePixelsAsShown) {
  EXPECT_EQ(ToArt(GetParam().transform(FromArt(kBefore))), GetParam().after);
}

// Shifts wrap by the size: 4 columns on a width of 3 is the same as 1. With two rows, a vertical
// shift by one swaps them in either direction. The names become part of the test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Transforms, Transform,
    ::testing::Values(TransformCase{"FlipHorizontally", FlipHorizontally, {".gr", "wkb"}},
                      TransformCase{"FlipVertically", FlipVertically, {"bkw", "rg."}},
                      TransformCase{"RotateClockwise", RotateClockwise, {"br", "kg", "w."}},
                      TransformCase{"ShiftRightWraps",
                                    [](const Picture& p) { return ShiftWrapping(p, 1, 0); },
                                    {".rg", "wbk"}},
                      TransformCase{"ShiftLeftWraps",
                                    [](const Picture& p) { return ShiftWrapping(p, -1, 0); },
                                    {"g.r", "kwb"}},
                      TransformCase{"ShiftUpWraps",
                                    [](const Picture& p) { return ShiftWrapping(p, 0, 1); },
                                    {"bkw", "rg."}},
                      TransformCase{"ShiftDownAndLeft",
                                    [](const Picture& p) { return ShiftWrapping(p, -1, -1); },
                                    {"kwb", "g.r"}},
                      TransformCase{"ShiftFurtherThanTheSize",
                                    [](const Picture& p) { return ShiftWrapping(p, 4, 0); },
                                    {".rg", "wbk"}},
                      TransformCase{"FourTurnsAreNone",
                                    [](const Picture& p) {
                                      // Every turn swaps width and height, so the picture goes
                                      // from 3 x 2 to 2 x 3 and back twice.
                                      return RotateClockwise(
                                          RotateClockwise(RotateClockwise(RotateClockwise(p))));
                                    },
                                    kBefore}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane::imagekit
