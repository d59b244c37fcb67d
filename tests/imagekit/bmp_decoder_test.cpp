/*
 * Feeds DecodeBmp files assembled byte by byte in memory and checks the sizes, indices, colours
 * and alpha that come out. Bmp builds files with the common 40-byte header and ThirtyTwoBitBmp
 * builds two-pixel files with any of three header lengths, while the V5 and OS/2 tests write their
 * headers by hand. Row 0 of a decoded Picture is the bottom row, as in an ordinary BMP, so the
 * top-down tests expect the rows swapped. Files that cannot be decoded have to yield an empty
 * optional.
 */
#include "imagekit/bmp_decoder.h"

#include <gtest/gtest.h>

#include "byte_builder.h"

namespace morvane::imagekit {
namespace {

using testing::ByteBuilder;

struct InfoHeader {
  int width;
  // Negative for a file that stores its top row first.
  int height;
  int bits;
  int compression = 0;
  // Zero stands for the full table of the depth, as the format defines it.
  int coloursUsed = 0;
};

// A BMP file: file header, BITMAPINFOHEADER, table (4 bytes an entry), then the pixel bytes.
std::vector<std::uint8_t> Bmp(const InfoHeader& h, const std::vector<Rgb>& table,
                              const std::vector<std::uint8_t>& pixels) {
  const auto offset = static_cast<std::int64_t>(14 + 40 + 4 * table.size());
  ByteBuilder b;
  b.U8({'B', 'M'}).U32(offset + static_cast<std::int64_t>(pixels.size())).U32(0).U32(offset);
  b.U32(40).U32(h.width).U32(h.height).U16(1).U16(h.bits).U32(h.compression);
  // After the pixel byte count come the two resolutions, the colours used and the important
  // colours. The count covers whatever is passed as pixels, including masks placed in front of
  // them.
  b.U32(static_cast<std::int64_t>(pixels.size())).U32(0).U32(0).U32(h.coloursUsed).U32(0);
  for (const Rgb& c : table) {
    // Table entries are stored blue, green, red and a reserved byte.
    b.U8({c.b, c.g, c.r, 0});
  }
  return b.Append(pixels).Bytes();
}

const std::vector<Rgb> kTable{Rgb{0, 0, 0},   Rgb{255, 0, 0}, Rgb{0, 255, 0},
                              Rgb{0, 0, 255}, Rgb{9, 9, 9},   Rgb{7, 7, 7}};

// Indices row by row, bottom row first.
std::vector<std::vector<int>> Indices(const Picture& picture) {
  std::vector<std::vector<int>> rows(static_cast<std::size_t>(picture.Height()));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      rows[static_cast<std::size_t>(y)].push_back(picture.PixelIndex(x, y));
    }
  }
  return rows;
}

TEST(BmpDecoderTest, ExpandsRle8RunsLiteralsDeltasAndLineEnds) {
  const std::vector<std::uint8_t> data{3, 1, 0, 0,        // row 0: three 1s, end of line
                                       0, 3, 2, 0, 2, 0,  // row 1: literal 2 0 2, padded
                                       0, 0,              // end of line
                                       0, 2, 2, 0, 1, 1,  // row 2: skip two, one 1
                                       0, 1};             // end of bitmap
  const std::optional<Picture> picture =
      DecodeBmp(Bmp({4, 3, 8, 1, 4}, {kTable.begin(), kTable.begin() + 4}, data));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->BitsPerPixel(), 8);
  // Pixels the data never sets stay 0: the last one of row 0, and in row 2 the two skipped by the
  // delta and the one after the run.
  EXPECT_EQ(Indices(*picture),
            (std::vector<std::vector<int>>{{1, 1, 1, 0}, {2, 0, 2, 0}, {0, 0, 1, 0}}));
  // Index 2 looked up in the table, which is green.
  EXPECT_EQ(picture->PixelColour(0, 1), (Rgb{0, 255, 0}));
}

TEST(BmpDecoderTest, ExpandsRle4AlternatingNibbles) {
  // A run repeats the two nibbles of its byte in turn, so five pixels of 0x12 give 1 2 1 2 1. The
  // literal of three nibbles fills two bytes, 0x34 and 0x50, whose last nibble is filler; being an
  // even number of bytes, it needs no padding byte.
  const std::vector<std::uint8_t> data{5, 0x12, 0,    0,  // row 0: 1 2 1 2 1
                                       0, 3,    0x34, 0x50,
                                       2, 0x55,  // row 1: literal 3 4 5, run 5 5
                                       0, 1};
  // The header leaves the colour count at 0, which means 16 entries at this depth, while only six
  // stand before the pixels. The file has to decode all the same.
  const std::optional<Picture> picture = DecodeBmp(Bmp({5, 2, 4, 2}, kTable, data));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->BitsPerPixel(), 4);
  EXPECT_EQ(Indices(*picture), (std::vector<std::vector<int>>{{1, 2, 1, 2, 1}, {3, 4, 5, 5, 5}}));
}

TEST(BmpDecoderTest, ReadsTopDownRows) {
  // Two rows of one 24-bit pixel each (padded to 4 bytes), the top row first.
  const std::optional<Picture> picture = DecodeBmp(Bmp({1, -2, 24}, {}, {1, 2, 3, 0, 4, 5, 6, 0}));
  ASSERT_TRUE(picture);
  // The first stored row ends up at y = 1, the top of the picture, and its bytes 1, 2, 3 are blue,
  // green and red.
  EXPECT_EQ(picture->PixelColour(0, 1), (Rgb{3, 2, 1}));
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{6, 5, 4}));
}

TEST(BmpDecoderTest, Reads16BitPixelsAs555OrThroughBitFields) {
  // Pixels are little-endian: 0x7C00 has all five red bits set, and 0x0010 is a blue of 16.
  const std::optional<Picture> rgb555 = DecodeBmp(Bmp({2, 1, 16}, {}, {0x00, 0x7C, 0x10, 0x00}));
  ASSERT_TRUE(rgb555);
  EXPECT_EQ(rgb555->PixelColour(0, 0), (Rgb{255, 0, 0}));
  // 16 * 255 / 31 is about 131.6, so 132 is the nearest; a plain shift by three bits would give
  // only 128.
  EXPECT_EQ(rgb555->PixelColour(1, 0), (Rgb{0, 0, 132}));  // 16 of 31

  ByteBuilder masks;
  masks.U32(0xF800).U32(0x07E0).U32(0x001F).U8({0xE0, 0x07, 0x1F, 0x00});
  // Bmp has no place for masks, so they go in front of the pixels as part of the pixel bytes, and
  // the pixel offset is corrected afterwards.
  const std::vector<std::uint8_t> file = Bmp({2, 1, 16, 3}, {}, masks.Bytes());
  std::vector<std::uint8_t> fixed = file;
  // Byte 10 is the low byte of the pixel offset, which moves from 54 to 66.
  fixed[10] = 14 + 40 + 12;  // pixels after the three masks
  const std::optional<Picture> rgb565 = DecodeBmp(fixed);
  ASSERT_TRUE(rgb565);
  // 0x07E0 fills the six green bits and 0x001F the five blue ones, so both come out at full
  // strength.
  EXPECT_EQ(rgb565->PixelColour(0, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(rgb565->PixelColour(1, 0), (Rgb{0, 0, 255}));
}

TEST(BmpDecoderTest, ReadsAlphaFromAV5Header) {
  ByteBuilder b;
  b.U8({'B', 'M'}).U32(14 + 124 + 8).U32(0).U32(14 + 124);
  b.U32(124).U32(2).U32(1).U16(1).U16(32).U32(3).U32(8).U32(0).U32(0).U32(0).U32(0);
  b.U32(0x00FF0000).U32(0x0000FF00).U32(0x000000FF).U32(0xFF000000);
  // The 40 bytes of the basic header fields and the 16 of the four masks are written; the
  // remaining 68 bytes of the V5 header stay zero.
  b.Repeat(0, 124 - 56);
  b.U8({10, 20, 30, 0, 40, 50, 60, 128});
  const std::optional<Picture> picture = DecodeBmp(b.Bytes());
  ASSERT_TRUE(picture);
  ASSERT_TRUE(picture->HasAlpha());
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{60, 50, 40}));
  // The fourth byte of each pixel, selected by the mask 0xFF000000.
  EXPECT_EQ(picture->PixelAlpha(0, 0), 0);
  EXPECT_EQ(picture->PixelAlpha(1, 0), 128);
}

// A 32-bit BMP of two pixels side by side: header of headerSize bytes (40, 108 or 124), bit
// fields after a 40-byte header or inside a longer one, then the pixels. Every case's pixels
// are the colours (30, 20, 10) and (60, 50, 40).
struct ThirtyTwoBitCase {
  const char* what;
  int headerSize;
  int compression;
  std::vector<std::int64_t> masks;  // red, green, blue and, in longer headers, alpha
  std::vector<std::uint8_t> pixels;
  std::vector<int> alpha;  // empty: no alpha plane
};

std::vector<std::uint8_t> ThirtyTwoBitBmp(const ThirtyTwoBitCase& c) {
  // Only a 40-byte header is followed by separate masks, which push the pixels back; longer
  // headers hold the masks inside.
  const std::size_t masksAfter = c.headerSize == 40 ? 4 * c.masks.size() : 0;
  const auto offset = static_cast<std::int64_t>(14 + c.headerSize + masksAfter);
  ByteBuilder b;
  b.U8({'B', 'M'}).U32(offset + static_cast<std::int64_t>(c.pixels.size())).U32(0).U32(offset);
  b.U32(c.headerSize).U32(2).U32(1).U16(1).U16(32).U32(c.compression).U32(8).U32(0).U32(0);
  b.U32(0).U32(0);
  std::vector<std::int64_t> masks = c.masks;
  // A longer header has room for exactly four masks, so missing ones are filled with zero; a zero
  // alpha mask means no alpha.
  masks.resize(c.headerSize == 40 ? masks.size() : 4);
  for (const std::int64_t mask : masks) {
    b.U32(mask);
  }
  // The fields and masks make up 56 bytes, leaving 52 zero bytes in a 108-byte header and 68 in a
  // 124-byte one.
  b.Repeat(0, c.headerSize == 40 ? 0 : static_cast<std::size_t>(c.headerSize - 56));
  return b.Append(c.pixels).Bytes();
}

// Transparent pixels keep the colour they were stored with, so that nothing turns black when
// the picture is later drawn over a background.
TEST(BmpDecoderTest, ReadsThirtyTwoBitAlphaWithTheColoursAsStored) {
  const std::vector<std::uint8_t> alpha{10, 20, 30, 0, 40, 50, 60, 128};
  // With a zero fourth byte in every pixel the file is taken as opaque; read as alpha, those bytes
  // would make the whole picture invisible.
  const std::vector<std::uint8_t> noAlpha{10, 20, 30, 0, 40, 50, 60, 0};
  const std::vector<std::uint8_t> alphaFirst{0, 10, 20, 30, 255, 40, 50, 60};
  const std::vector<std::int64_t> rgb{0xFF0000, 0xFF00, 0xFF};
  const std::vector<std::int64_t> rgba{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  // Red and blue are exchanged here, so a decoder that applied these masks to BI_RGB data would
  // return (10, 20, 30) for the first pixel.
  const std::vector<std::int64_t> abgr{0xFF, 0xFF00, 0xFF0000, 0xFF000000};
  const std::vector<std::int64_t> rgbaLow{0xFF000000, 0xFF0000, 0xFF00, 0xFF};
  const ThirtyTwoBitCase cases[] = {
      {"BI_RGB: the fourth byte", 40, 0, {}, alpha, {0, 128}},
      {"BI_RGB, all fourth bytes zero: opaque", 40, 0, {}, noAlpha, {}},
      {"BI_RGB in a V4 header", 108, 0, {}, alpha, {0, 128}},
      {"BI_RGB in a V5 header ignores its masks", 124, 0, abgr, alpha, {0, 128}},
      {"bit fields after an info header: no alpha", 40, 3, rgb, alpha, {}},
      {"V4 bit fields with an alpha mask", 108, 3, rgba, alpha, {0, 128}},
      {"V4 bit fields without an alpha mask", 108, 3, rgb, alpha, {}},
      {"V5 bit fields, alpha in the lowest byte", 124, 3, rgbaLow, alphaFirst, {0, 255}},
  };
  for (const ThirtyTwoBitCase& c : cases) {
    const std::optional<Picture> picture = DecodeBmp(ThirtyTwoBitBmp(c));
    ASSERT_TRUE(picture) << c.what;
    // Alpha is kept apart from the colours, so the picture itself reports 24 bits.
    EXPECT_EQ(picture->BitsPerPixel(), 24) << c.what;
    EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{30, 20, 10})) << c.what;
    EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{60, 50, 40})) << c.what;
    EXPECT_EQ(picture->HasAlpha(), !c.alpha.empty()) << c.what;
    for (std::size_t x = 0; x < c.alpha.size(); ++x) {
      EXPECT_EQ(picture->PixelAlpha(static_cast<int>(x), 0), c.alpha[x]) << c.what;
    }
  }
}

TEST(BmpDecoderTest, ReadsThirtyTwoBitTopDownRowsWithTheirAlpha) {
  const std::optional<Picture> picture =
      DecodeBmp(Bmp({1, -2, 32}, {}, {1, 2, 3, 255, 4, 5, 6, 0}));  // the top row first
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelColour(0, 1), (Rgb{3, 2, 1}));
  EXPECT_EQ(picture->PixelAlpha(0, 1), 255);
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{6, 5, 4}));
  EXPECT_EQ(picture->PixelAlpha(0, 0), 0);
}

TEST(BmpDecoderTest, ReadsOs2CoreHeadersWithThreeByteEntries) {
  ByteBuilder b;
  b.U8({'B', 'M'}).U32(14 + 12 + 6 + 4).U32(0).U32(14 + 12 + 6);
  // The core header is 12 bytes long, with 16-bit width, height, planes and depth.
  b.U32(12).U16(3).U16(1).U16(1).U16(1);
  // Two table entries of three bytes, black and white, then one row: 0xA0 is 1010 0000 in bits, so
  // its first three pixels are 1, 0, 1.
  b.U8({0, 0, 0, 255, 255, 255}).U8({0xA0, 0, 0, 0});
  const std::optional<Picture> picture = DecodeBmp(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->BitsPerPixel(), 1);
  EXPECT_EQ(Indices(*picture), (std::vector<std::vector<int>>{{1, 0, 1}}));
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{255, 255, 255}));
}

TEST(BmpDecoderTest, FallsBackWhenThePixelOffsetLies) {
  std::vector<std::uint8_t> file = Bmp({1, 1, 24}, {}, {1, 2, 3, 0});
  // The file is only 58 bytes long, so the pixels have to be looked for right behind the header,
  // at byte 54.
  file[10] = 200;  // past the end
  const std::optional<Picture> picture = DecodeBmp(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{3, 2, 1}));
}

TEST(BmpDecoderTest, RefusesMalformedFiles) {
  // Just enough for the good file: two rows of two 3-byte pixels, each padded from 6 to 8 bytes.
  const std::vector<std::uint8_t> pixels(16, 1);
  const std::vector<std::uint8_t> good = Bmp({2, 2, 24}, {}, pixels);
  // The unchanged file must decode; otherwise the refusals below would prove nothing about the
  // damage done to it.
  ASSERT_TRUE(DecodeBmp(good));
  std::vector<std::uint8_t> badHeaderSize = good;
  // Byte 14 starts the info header with its own size, which changes from 40 to 200.
  badHeaderSize[14] = 200;
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"truncated pixels", {good.begin(), good.end() - 5}},
      {"truncated header", {good.begin(), good.begin() + 30}},
      {"no signature", {good.begin() + 1, good.end()}},
      {"unknown header size", badHeaderSize},
      {"zero width", Bmp({0, 2, 24}, {}, pixels)},
      {"negative width", Bmp({-2, 2, 24}, {}, pixels)},
      {"over 64 megapixels", Bmp({8193, 8193, 24}, {}, pixels)},
      {"one row over 64 megapixels", Bmp({(1 << 26) + 1, 1, 1}, {}, pixels)},
      {"unknown depth", Bmp({2, 2, 7}, {}, pixels)},
      {"RLE8 on 24 bits", Bmp({2, 2, 24, 1}, {}, pixels)},
      {"unknown compression", Bmp({2, 2, 24, 9}, {}, pixels)},
      {"RLE data ending early", Bmp({4, 2, 8, 1}, kTable, {4, 1, 0, 0})},
      {"top-down RLE", Bmp({4, -2, 8, 1}, kTable, {4, 1, 0, 0, 4, 1, 0, 1})},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DecodeBmp(c.file)) << c.what;
  }
}

}  // namespace
}  // namespace morvane::imagekit
