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
  return {"ID_B", EntryKind::Button, "b.bmp", imageIndex, false};
}
ButtonEntry Separator() {
  return {"", EntryKind::Separator, "", -1, false};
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

// The transparent strip keeps what the blended one loses: colours under transparent pixels, partial
// alpha; the extra cells follow the buttons' cells unchanged.
TEST(StripComposition, TransparentStripKeepsAlphaAndAppendsTheExtraCells) {
  ImageList images(2, 1);
  Picture cell = RowOf({kRed, kBlue});
  cell.SetPixelAlpha(0, 0, 0);
  cell.SetPixelAlpha(1, 0, 100);
  images.Add(cell);
  Picture extra = RowOf({kYellow, kGreen, kGreen});
  extra.SetPixelAlpha(1, 0, 0);
  const std::vector<ButtonEntry> entries{Button(0), Separator(), Button(-1)};

  const Picture strip = ComposeTransparentStrip(entries, images, extra);
  ASSERT_EQ(strip.Width(), 7);
  const std::vector<Rgb> colours{kRed, kBlue, Rgb{}, Rgb{}, kYellow, kGreen, kGreen};
  const std::vector<int> alphas{0, 100, 0, 0, 255, 0, 255};
  for (int x = 0; x < 7; ++x) {
    EXPECT_EQ(strip.PixelColour(x, 0), colours[x]) << x;
    EXPECT_EQ(strip.PixelAlpha(x, 0), alphas[x]) << x;
  }
  EXPECT_EQ(ComposeStrip(entries, images, kBackground, extra),
            RowOf({kBackground, Rgb{117, 117, 217}, kBackground, kBackground, kYellow, kBackground,
                   kGreen}));
}

TEST(StripComposition, ToolbarWithoutButtonsGivesNoStrip) {
  EXPECT_TRUE(ComposeStrip({Separator(), Separator()}, Cells(), kBackground).IsEmpty());
  EXPECT_TRUE(ComposeStrip({}, Cells(), kBackground).IsEmpty());
}

}  // namespace
}  // namespace morvane
