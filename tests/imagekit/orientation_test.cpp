// Which stored row and column each format puts where on screen, through format detection: four
// known pixels in a 2 x 2 picture built byte by byte.
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "imagekit/picture_loading.h"

namespace morvane::imagekit {
namespace {

using testing::ByteBuilder;

constexpr Rgb kTopLeft{255, 0, 0};
constexpr Rgb kTopRight{0, 255, 0};
constexpr Rgb kBottomLeft{0, 0, 255};
constexpr Rgb kBottomRight{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

ByteBuilder& Bgr(ByteBuilder& b, Rgb c) {
  return b.U8({c.b, c.g, c.r});
}

// A raw (type 2) or run-length (type 10) 24-bit TGA; the descriptor's bits 4 and 5 say where
// the first stored pixel is, and the pixels follow in stored order.
std::vector<std::uint8_t> Tga(int type, int descriptor, std::initializer_list<Rgb> stored) {
  ByteBuilder b;
  b.U8({0, 0, type}).Repeat(0, 5).U16(0).U16(0).U16(2).U16(2).U8({24, descriptor});
  if (type == 10) {
    b.U8({static_cast<int>(stored.size()) - 1});  // one literal packet
  }
  for (const Rgb c : stored) {
    Bgr(b, c);
  }
  return b.Bytes();
}

// A one-entry icon of a 24-bit DIB: colour rows bottom-up, then the AND mask bottom-up, whose
// set bit makes the top-right pixel transparent.
std::vector<std::uint8_t> Icon() {
  ByteBuilder dib;
  dib.U32(40).U32(2).U32(4).U16(1).U16(24).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
  Bgr(Bgr(dib, kBottomLeft), kBottomRight).U8({0, 0});
  Bgr(Bgr(dib, kTopLeft), kTopRight).U8({0, 0});
  dib.U32(0).U8({0x40, 0, 0, 0});
  ByteBuilder b;
  b.U16(0).U16(1).U16(1).U8({2, 2, 0, 0}).U16(1).U16(24);
  b.U32(static_cast<std::int64_t>(dib.Size())).U32(22);
  return b.Append(dib.Bytes()).Bytes();
}

// An uncompressed PCX of three 8-bit planes: the top row first, each row plane by plane.
std::vector<std::uint8_t> Pcx() {
  ByteBuilder b;
  b.U8({0x0A, 5, 0, 8}).U16(0).U16(0).U16(1).U16(1).U16(72).U16(72).Repeat(0, 48);
  b.U8({0, 3}).U16(2).U16(1).Repeat(0, 58);
  for (const auto& row : {std::pair{kTopLeft, kTopRight}, std::pair{kBottomLeft, kBottomRight}}) {
    b.U8({row.first.r, row.second.r}).U8({row.first.g, row.second.g});
    b.U8({row.first.b, row.second.b});
  }
  return b.Bytes();
}

// A BMP of 24 bits; a negative height stores the top row first.
std::vector<std::uint8_t> Bmp(int height, std::initializer_list<Rgb> stored) {
  ByteBuilder b;
  b.U8({'B', 'M'}).U32(54 + 16).U32(0).U32(54);
  b.U32(40).U32(2).U32(height).U16(1).U16(24).U32(0).U32(16).U32(0).U32(0).U32(0).U32(0);
  int column = 0;
  for (const Rgb c : stored) {
    Bgr(b, c);
    if (++column % 2 == 0) {
      b.U8({0, 0});
    }
  }
  return b.Bytes();
}

struct OrientationCase {
  const char* name;
  std::vector<std::uint8_t> file;
  Rgb topLeft, topRight, bottomLeft, bottomRight;
  int topRightAlpha = 255;
};

class OrientationTest : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationTest, PutsEachStoredPixelInItsCorner) {
  const OrientationCase& c = GetParam();
  const std::optional<Picture> picture = DecodePicture(c.file);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 2);
  ASSERT_EQ(picture->Height(), 2);
  // Rows count from the bottom: row 1 is the top row as shown.
  EXPECT_EQ(picture->PixelColour(0, 1), c.topLeft);
  EXPECT_EQ(picture->PixelColour(1, 1), c.topRight);
  EXPECT_EQ(picture->PixelColour(0, 0), c.bottomLeft);
  EXPECT_EQ(picture->PixelColour(1, 0), c.bottomRight);
  EXPECT_EQ(picture->PixelAlpha(1, 1), c.topRightAlpha);
  EXPECT_EQ(picture->PixelAlpha(0, 0), 255);
}

const Rgb kTl = kTopLeft, kTr = kTopRight, kBl = kBottomLeft, kBr = kBottomRight;

INSTANTIATE_TEST_SUITE_P(
    Formats, OrientationTest,
    ::testing::Values(
        OrientationCase{"TgaBottomLeft", Tga(2, 0x00, {kBl, kBr, kTl, kTr}), kTl, kTr, kBl, kBr},
        OrientationCase{"TgaBottomRight", Tga(2, 0x10, {kBr, kBl, kTr, kTl}), kTl, kTr, kBl, kBr},
        OrientationCase{"TgaTopLeft", Tga(2, 0x20, {kTl, kTr, kBl, kBr}), kTl, kTr, kBl, kBr},
        OrientationCase{"TgaTopRight", Tga(2, 0x30, {kTr, kTl, kBr, kBl}), kTl, kTr, kBl, kBr},
        OrientationCase{"TgaRunLengthBottomLeft", Tga(10, 0x00, {kBl, kBr, kTl, kTr}), kTl, kTr,
                        kBl, kBr},
        OrientationCase{"IcoRowsAndMaskBottomUp", Icon(), kTl, kTr, kBl, kBr, 0},
        OrientationCase{"PcxTopRowFirst", Pcx(), kTl, kTr, kBl, kBr},
        // Top row: the left pixel white; bottom row: the right one.
        OrientationCase{"WbmpTopRowFirst",
                        {0, 0, 2, 2, 0x80, 0x40},
                        kBottomRight,
                        kBlack,
                        kBlack,
                        kBottomRight},
        OrientationCase{"BmpBottomUp", Bmp(2, {kBl, kBr, kTl, kTr}), kTl, kTr, kBl, kBr},
        OrientationCase{"BmpTopDown", Bmp(-2, {kTl, kTr, kBl, kBr}), kTl, kTr, kBl, kBr}),
    [](const ::testing::TestParamInfo<OrientationCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace morvane::imagekit
