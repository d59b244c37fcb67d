/*
 * Converts small pictures and image-list cells to Qt images and compares single pixels, covering
 * orientation, colour depth, alpha and masks. Pictures count rows from the bottom and QImage from
 * the top, so expected y values are flipped.
 */
#include <gtest/gtest.h>

#include "app/qt_picture.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

using imagekit::Picture;
using imagekit::Rgb;

// The result is opaque, and QColor equality includes alpha, so comparing with it also checks for
// full opacity.
QColor Colour(Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

TEST(QtPicture, TheBottomLeftPixelStaysBottomLeftAtEveryDepth) {
  for (const int bits : {24, 8, 4, 1}) {
    Picture picture(3, 2, bits);
    // Indexed depths can show only colours in their table, so both are entered before drawing; two
    // entries fit even 1 bit.
    if (picture.IsIndexed()) picture.SetColourTable({test::kRed, test::kBlue});
    picture.Fill(test::kRed);
    picture.SetPixelColour(0, 0, test::kBlue);  // row 0 is the bottom row
    const QImage image = ToQImage(picture);
    ASSERT_EQ(image.size(), QSize(3, 2)) << bits;
    EXPECT_EQ(image.pixelColor(0, 1), Colour(test::kBlue)) << bits;
    EXPECT_EQ(image.pixelColor(0, 0), Colour(test::kRed)) << bits;
    EXPECT_EQ(image.pixelColor(2, 1), Colour(test::kRed)) << bits;
  }
}

TEST(QtPicture, TheAlphaPlaneComesAlong) {
  Picture picture(2, 1, 24);
  picture.Fill(test::kGreen);
  picture.SetPixelAlpha(1, 0, 0);
  const QImage image = ToQImage(picture);
  // Setting one pixel's alpha leaves the other opaque.
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 255);
  EXPECT_EQ(image.pixelColor(1, 0).alpha(), 0);
}

TEST(QtPicture, ACellShowsItsMaskedPixelsTransparent) {
  imagekit::ImageList images(4, 3);
  images.SetBackgroundColour(test::kGreen);
  // Two cells; each has the corner colour in its bottom-left pixel only.
  images.AddMasked(test::MakeStrip(4, 3, {test::kRed, test::kBlue}, test::kCorner), test::kCorner);
  const QImage cell = CellPixmap(images, 1).toImage();
  ASSERT_EQ(cell.size(), QSize(4, 3));
  // The masked pixel must be transparent, not the green background colour.
  EXPECT_EQ(cell.pixelColor(0, 2).alpha(), 0);
  EXPECT_EQ(cell.pixelColor(0, 0), Colour(test::kBlue));
  EXPECT_EQ(cell.pixelColor(3, 2), Colour(test::kBlue));
}

TEST(QtPicture, AnIndexOutsideTheListGivesNoPicture) {
  imagekit::ImageList images(4, 3);
  images.Add(Picture(4, 3, 24));
  EXPECT_FALSE(CellPixmap(images, 0).isNull());
  // With one cell only index 0 is valid; both neighbours give a null pixmap.
  EXPECT_TRUE(CellPixmap(images, -1).isNull());
  EXPECT_TRUE(CellPixmap(images, 1).isNull());
}

}  // namespace
}  // namespace morvane
