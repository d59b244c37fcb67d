#include "bitmaps/strip_composition.h"

#include <gtest/gtest.h>

#include "test_pictures.h"

namespace morvane {
namespace {

using imagekit::ImageList;
using imagekit::Picture;
using imagekit::Rgb;
using test::Grey;
using test::RowOf;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
constexpr Rgb kMask{255, 0, 255};
const Rgb kBackground = Grey(192);

ButtonEntry Button(int imageIndex) {
  return {"ID_B", kButtonKind, "b.bmp", imageIndex, 0};
}
ButtonEntry Separator() {
  return {"", kSeparatorKind, "", -1, 0};
}

// Cells two pixels wide: 0 red with a transparent pixel; 1 and 2 from one picture twice as wide
// as a button (green, blue); 3 yellow.
ImageList Cells() {
  ImageList images(2, 1);
  images.AddMasked(RowOf({kRed, kMask}), kMask);
  images.Add(RowOf({kGreen, kGreen, kBlue, kBlue}));
  images.Add(RowOf({kYellow, kYellow}));
  return images;
}

TEST(StripComposition, OneCellPerButtonInButtonOrder) {
  const std::vector<ButtonEntry> entries{Button(0), Separator(), Button(-1), Button(1), Button(3)};
  const Picture strip = ComposeStrip(entries, Cells(), kBackground);
  EXPECT_EQ(strip.BitsPerPixel(), 24);
  // The transparent pixel and the button without picture show the background; the wide picture
  // gives its button only its first cell.
  EXPECT_EQ(strip,
            RowOf({kRed, kBackground, kBackground, kBackground, kGreen, kGreen, kYellow, kYellow}));
}

TEST(StripComposition, ToolbarWithoutButtonsGivesNoStrip) {
  EXPECT_TRUE(ComposeStrip({Separator(), Separator()}, Cells(), kBackground).IsEmpty());
  EXPECT_TRUE(ComposeStrip({}, Cells(), kBackground).IsEmpty());
}

}  // namespace
}  // namespace morvane
