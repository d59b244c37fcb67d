/*
 * Feeds hand-built TGA files to DecodeTga and checks the pixels it returns. Tga() writes the
 * header from a TgaHeader and each test appends the colour map and pixel bytes it needs, in that
 * order. The cases cover pixel depths, run-length packets, colour maps, the origin bits and alpha.
 * Expected positions count y from the bottom, and expected colours are the stored blue, green, red
 * bytes in reverse. The last test takes a file that decodes and shows that damaged or unsupported
 * variants give no picture.
 */
#include "imagekit/tga_decoder.h"

#include <gtest/gtest.h>

#include "byte_builder.h"

namespace morvane::imagekit {
namespace {

using testing::ByteBuilder;

// The tests fill this by position, so the order of the fields matters: {1, 3, 1, 8, 0, 2, 2, 24}
// is type 1, 3 x 1 pixels of 8 bits, descriptor 0 and a map of two 24-bit entries starting at
// index 2.
struct TgaHeader {
  int imageType;
  int width;
  int height;
  int bits;
  int descriptor = 0;
  int mapFirst = 0;
  int mapLength = 0;
  int mapBits = 0;
};

// Writes the 18 header bytes. The first byte, the length of the ID field, is 0, so the map or the
// pixels follow directly. The flag for a colour map follows from mapLength, so the two cannot
// disagree.
ByteBuilder Tga(const TgaHeader& h) {
  ByteBuilder b;
  b.U8({0, h.mapLength > 0 ? 1 : 0, h.imageType}).U16(h.mapFirst).U16(h.mapLength).U8({h.mapBits});
  b.U16(0).U16(0).U16(h.width).U16(h.height).U8({h.bits, h.descriptor});
  return b;
}

// Bit 0x20 of the descriptor puts the first row at the top, so the first two pixels land at y = 1.
// Each channel has five bits: 0x4210 holds 16 in all three, and 16 * 255 / 31 rounds to 132.
TEST(TgaDecoderTest, Reads16BitPixelsFromATopLeftOrigin) {
  ByteBuilder b = Tga({2, 2, 2, 16, 0x20});
  b.U16(0x7C00).U16(0x03E0).U16(0x001F).U16(0x4210);  // top row first
  const std::optional<Picture> picture = DecodeTga(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelColour(0, 1), (Rgb{255, 0, 0}));
  EXPECT_EQ(picture->PixelColour(1, 1), (Rgb{0, 255, 0}));
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{132, 132, 132}));
}

// The high bit of a packet byte marks a run, and the low seven bits hold the count less one: 0x83
// repeats one pixel 4 times, 0x01 announces 2 literal pixels. At a width of 3 the run fills the
// bottom row and goes on into (0, 1).
TEST(TgaDecoderTest, ExpandsRunLengthPacketsAcrossRows) {
  ByteBuilder b = Tga({10, 3, 2, 24});
  b.U8({0x83, 1, 2, 3});           // four pixels of one colour: the bottom row and one more
  b.U8({0x01, 4, 5, 6, 7, 8, 9});  // two literal pixels
  const std::optional<Picture> picture = DecodeTga(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelColour(2, 0), (Rgb{3, 2, 1}));
  EXPECT_EQ(picture->PixelColour(0, 1), (Rgb{3, 2, 1}));
  EXPECT_EQ(picture->PixelColour(1, 1), (Rgb{6, 5, 4}));
  EXPECT_EQ(picture->PixelColour(2, 1), (Rgb{9, 8, 7}));
}

// The first entry's number is subtracted before the lookup: index 3 becomes 1, the second stored
// entry. Index 7 becomes 5, beyond the two entries, and gives Rgb{} without the file being
// refused.
TEST(TgaDecoderTest, LooksUpColourMappedIndicesFromTheFirstEntry) {
  ByteBuilder b = Tga({1, 3, 1, 8, 0, 2, 2, 24});
  b.U8({10, 20, 30, 40, 50, 60});  // entries 2 and 3
  b.U8({3, 2, 7});                 // 7 lies outside the map
  const std::optional<Picture> picture = DecodeTga(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{60, 50, 40}));
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{30, 20, 10}));
  EXPECT_EQ(picture->PixelColour(2, 0), Rgb{});
}

// The descriptor 0x18 is 0x10 for right to left plus 8 alpha bits, so the first stored pixel lands
// at x = 1.
TEST(TgaDecoderTest, ReadsAlphaAndRightToLeftRows) {
  ByteBuilder b = Tga({2, 2, 1, 32, 0x18});  // 8 alpha bits, right to left
  b.U8({1, 2, 3, 0, 4, 5, 6, 255});
  const std::optional<Picture> picture = DecodeTga(b.Bytes());
  ASSERT_TRUE(picture);
  ASSERT_TRUE(picture->HasAlpha());
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{3, 2, 1}));
  EXPECT_EQ(picture->PixelAlpha(1, 0), 0);
  EXPECT_EQ(picture->PixelAlpha(0, 0), 255);
}

TEST(TgaDecoderTest, ReadsGrey) {
  ByteBuilder b = Tga({3, 2, 1, 8});
  b.U8({0, 200});
  const std::optional<Picture> picture = DecodeTga(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{200, 200, 200}));
}

// 40000 does not fit a signed 16-bit number and would turn into -25536. Only the last pixel has a
// colour, which shows that the row is read to its end.
TEST(TgaDecoderTest, ReadsRowsWiderThan32768Pixels) {
  ByteBuilder b = Tga({2, 40000, 1, 24});
  b.Repeat(0, 3 * 39999).U8({1, 2, 3});
  const std::optional<Picture> picture = DecodeTga(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 40000);
  EXPECT_EQ(picture->PixelColour(39999, 0), (Rgb{3, 2, 1}));
}

TEST(TgaDecoderTest, RefusesMalformedFiles) {
  const ByteBuilder good = Tga({2, 2, 1, 24}).U8({1, 2, 3, 4, 5, 6});
  // Makes sure the base file decodes, so that the cut versions below fail because of the cut.
  ASSERT_TRUE(DecodeTga(good.Bytes()));
  const std::vector<std::uint8_t>& bytes = good.Bytes();
  // Most cases break one thing. The short run promises a 3-byte pixel and has 2 bytes, and the
  // short literal packet promises 4 pixels, 12 bytes, and has 3.
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"truncated pixels", {bytes.begin(), bytes.end() - 1}},
      {"header only", {bytes.begin(), bytes.begin() + 18}},
      {"short header", {bytes.begin(), bytes.begin() + 10}},
      {"unknown type", Tga({4, 2, 1, 24}).U8({1, 2, 3, 4, 5, 6}).Bytes()},
      {"zero width", Tga({2, 0, 1, 24}).Bytes()},
      {"odd depth", Tga({2, 2, 1, 20}).U8({1, 2, 3, 4, 5, 6}).Bytes()},
      {"colour map missing", Tga({1, 2, 1, 8}).U8({0, 0}).Bytes()},
      {"run cut short", Tga({10, 4, 1, 24}).U8({0x83, 1, 2}).Bytes()},
      {"literal cut short", Tga({10, 4, 1, 24}).U8({0x03, 1, 2, 3}).Bytes()},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DecodeTga(c.file)) << c.what;
  }
}

}  // namespace
}  // namespace morvane::imagekit
