/*
 * Builds small PCX files in memory and checks what DecodePcx makes of them. Pcx supplies the
 * header and the tests append pixel data to it. In run-length data a byte with its top two bits
 * set is a count, so a pixel value of 0xC0 or more has to follow one. PCX stores the top row
 * first, while a Picture counts its rows from the bottom. A file that can't be decoded gives an
 * empty optional.
 */
#include "imagekit/pcx_decoder.h"

#include <gtest/gtest.h>

#include "byte_builder.h"

namespace morvane::imagekit {
namespace {

using testing::ByteBuilder;

// A 128-byte header; the 16-entry palette gives entry i the colour {16 i, 0, 255 - 16 i}.
ByteBuilder Pcx(int bitsPerPlane, int planes, int width, int height, int bytesPerLine) {
  ByteBuilder b;
  // The header stores inclusive edges, left and top at 0, so a width of 2 is written as a right
  // edge of 1.
  b.U8({0x0A, 5, 1, bitsPerPlane}).U16(0).U16(0).U16(width - 1).U16(height - 1).U16(72).U16(72);
  for (int i = 0; i < 16; ++i) {
    b.U8({16 * i, 0, 255 - 16 * i});
  }
  b.U8({0, planes}).U16(bytesPerLine).U16(1).U16(0).U16(0).Repeat(0, 54);
  return b;
}

TEST(PcxDecoderTest, ReadsThreePlanesOfEightBitsWithRuns) {
  ByteBuilder b = Pcx(8, 3, 2, 1, 2);
  // The low six bits of 0xC2 are the count, 2. The byte after a count is taken as it is, so 200
  // needs no escape of its own.
  b.U8({0xC2, 200});       // red plane: a run of two
  b.U8({10, 0xC1, 0xC5});  // green plane: 10, then 0xC5 escaped as a run of one
  b.U8({1, 2});            // blue plane
  const std::optional<Picture> picture = DecodePcx(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->BitsPerPixel(), 24);
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{200, 10, 1}));
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{200, 0xC5, 2}));
}

TEST(PcxDecoderTest, ReadsEightBitsWithThePaletteAtTheEnd) {
  ByteBuilder b = Pcx(8, 1, 2, 2, 2);
  b.U8({0, 1, 2, 3});  // top row first
  b.U8({0x0C}).Repeat(0, 3 * 256);
  std::vector<std::uint8_t> file = b.Bytes();
  // The 0x0C marker comes just before these 768 bytes. Entry 3 starts 9 bytes in, and its red
  // comes first.
  const std::size_t palette = file.size() - 768;
  file[palette + 3 * 3] = 77;  // entry 3 red
  const std::optional<Picture> picture = DecodePcx(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->BitsPerPixel(), 8);
  EXPECT_EQ(picture->PixelIndex(0, 1), 0);
  EXPECT_EQ(picture->PixelIndex(1, 0), 3);
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{77, 0, 0}));
}

TEST(PcxDecoderTest, CombinesFourBitPlanesIntoSixteenColours) {
  // Pixel x takes bit x of each plane: plane p adds 1 << p. 0xF0 needs a run of one.
  ByteBuilder b = Pcx(1, 4, 4, 1, 2);
  // Each pair is one plane's line, with the second byte as padding. Pixel 2 has its bit set in
  // planes 0, 1 and 3, which gives 1 + 2 + 8 = 11.
  b.U8({0b1010'0000, 0}).U8({0b0110'0000, 0}).U8({0b0001'0000, 0}).U8({0xC1, 0b1111'0000, 0});
  const std::optional<Picture> picture = DecodePcx(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->BitsPerPixel(), 4);
  const int expected[] = {1 + 8, 2 + 8, 1 + 2 + 8, 4 + 8};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(picture->PixelIndex(x, 0), expected[x]) << x;
  }
  EXPECT_EQ(picture->PixelColour(3, 0), (Rgb{16 * 12, 0, 255 - 16 * 12}));
}

TEST(PcxDecoderTest, ReadsMonochromeAsBlackAndWhite) {
  ByteBuilder b = Pcx(1, 1, 3, 1, 2);
  // The header palette would make index 1 {16, 0, 239}, but one plane of one bit has to come out
  // as plain black and white.
  b.U8({0b0100'0000, 0});
  const std::optional<Picture> picture = DecodePcx(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{255, 255, 255}));
}

TEST(PcxDecoderTest, ReadsRowsWiderThan32768Pixels) {
  // 40000 doesn't fit a signed 16-bit number, so the edges and the line length have to be read as
  // unsigned.
  ByteBuilder b = Pcx(8, 1, 40000, 1, 40000);
  std::vector<std::uint8_t> file = b.Repeat(0, 39999).U8({3}).Bytes();
  file[2] = 0;  // stored without runs
  const std::optional<Picture> picture = DecodePcx(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 40000);
  EXPECT_EQ(picture->PixelIndex(39999, 0), 3);
  EXPECT_EQ(picture->PixelIndex(39998, 0), 0);
}

TEST(PcxDecoderTest, RefusesMalformedFiles) {
  const ByteBuilder good = Pcx(8, 3, 2, 1, 2).U8({1, 2, 3, 4, 5, 6});
  // The unchanged file has to decode, or the refusals below would prove nothing.
  ASSERT_TRUE(DecodePcx(good.Bytes()));
  std::vector<std::uint8_t> wrongMaker = good.Bytes();
  wrongMaker[0] = 0x0B;
  std::vector<std::uint8_t> backwards = good.Bytes();
  // With the right edge at 1 the width becomes 1 - 5 + 1 = -3.
  backwards[4] = 5;  // left edge right of the right edge
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"truncated data", {good.Bytes().begin(), good.Bytes().end() - 1}},
      {"short header", {good.Bytes().begin(), good.Bytes().begin() + 100}},
      {"not a PCX", wrongMaker},
      {"negative width", backwards},
      {"lines too short", Pcx(8, 3, 4, 1, 2).U8({1, 2, 3, 4, 5, 6}).Bytes()},
      {"two planes of eight bits", Pcx(8, 2, 2, 1, 2).U8({1, 2, 3, 4}).Bytes()},
      {"run cut short", Pcx(8, 1, 4, 1, 4).U8({0xC4}).Bytes()},
      {"over 64 megapixels", Pcx(8, 1, 65535, 1025, 65535).Bytes()},
  };
  // 65535 x 1025 is 67,173,375 pixels, just over the limit of 67,108,864. The cut run promises
  // four pixels but has no value byte after its count.
  for (const auto& c : cases) {
    EXPECT_FALSE(DecodePcx(c.file)) << c.what;
  }
}

}  // namespace
}  // namespace morvane::imagekit
