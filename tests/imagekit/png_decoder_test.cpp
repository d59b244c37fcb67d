/*
 * Runs DecodePng on files written by libpng through the test encoder. Cases lists 3 x 2 images of
 * different colour types and depths, with the depth, colours and alpha expected after decoding.
 * The remaining tests cover damaged files, a header that claims too many pixels, and a single very
 * long row. Expected pixels are listed from the top row, while Picture counts rows from the
 * bottom.
 */
#include "imagekit/png_decoder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include "png_encoder.h"

namespace morvane::imagekit {
namespace {

using testing::EncodePng;
using testing::PngImage;

// Alpha defaults to opaque, so only pixels with some transparency have to spell it out.
struct Expected {
  Rgb colour;
  int alpha = 255;
};

struct PngCase {
  const char* name;
  PngImage image;                // 3 x 2
  int depth;                     // of the decoded picture
  std::vector<Expected> pixels;  // top row first
};

constexpr int kPalette = PNG_COLOR_TYPE_PALETTE;
// Seven entries of red, green and blue. All 21 values differ, so a swapped channel or a wrong
// entry shows up.
const std::vector<std::uint8_t> kEntries{10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110,
                                         120, 130, 140, 150, 160, 170, 180, 190, 200, 210};

Rgb Entry(int i) {
  const auto at = static_cast<std::size_t>(3 * i);
  return Rgb{kEntries[at], kEntries[at + 1], kEntries[at + 2]};
}

Rgb Grey(int v) {
  const auto level = static_cast<std::uint8_t>(v);
  return Rgb{level, level, level};
}

// The size is fixed at 3 x 2, so there must be two rows, each packed to the given depth.
PngImage Image(int colourType, int depth, std::vector<std::vector<std::uint8_t>> rows) {
  return PngImage{3, 2, colourType, depth, std::move(rows), {}, {}, false};
}

// As many of the seven entries as the depth allows.
PngImage WithPalette(PngImage image, std::vector<std::uint8_t> transparency = {}) {
  // A palette may not have more entries than the depth can index: 2 for 1 bit and 4 for 2 bits,
  // while 4 and 8 bits take all seven.
  const std::size_t entries = std::min<std::size_t>(7, std::size_t{1} << image.bitDepth);
  image.palette.assign(kEntries.begin(),
                       kEntries.begin() + static_cast<std::ptrdiff_t>(3 * entries));
  image.transparency = std::move(transparency);
  return image;
}

std::vector<PngCase> Cases() {
  PngImage interlaced =
      Image(PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1}});
  interlaced.interlaced = true;
  PngImage greyKey = Image(PNG_COLOR_TYPE_GRAY, 8, {{5, 6, 7}, {7, 6, 5}});
  // For a grey image the chunk holds one 16-bit level, high byte first, so this makes level 5
  // transparent.
  greyKey.transparency = {0, 5};
  // Pixels are packed from the high bits down: 0x18 at 2 bits reads 0, 1, 2 and two bits of
  // padding. Two-bit palettes widen to 4 bits, the next depth a Picture has. Grey becomes 24-bit
  // and is scaled to the full range, by 85 at 2 bits and by 17 at 4 bits. At 16 bits 0x12FF / 257
  // is 18.9, so it rounds to 19 where dropping the low byte would give 18. Palette entries beyond
  // the end of the transparency list stay opaque.
  return {
      {"palette 1 bit",
       WithPalette(Image(kPalette, 1, {{0b1010'0000}, {0b0100'0000}})),
       1,
       {{Entry(1)}, {Entry(0)}, {Entry(1)}, {Entry(0)}, {Entry(1)}, {Entry(0)}}},
      {"palette 2 bits with transparency",
       WithPalette(Image(kPalette, 2, {{0x18}, {0xE4}}), {255, 0}),
       4,
       {{Entry(0)}, {Entry(1), 0}, {Entry(2)}, {Entry(3)}, {Entry(2)}, {Entry(1), 0}}},
      {"palette 4 bits",
       WithPalette(Image(kPalette, 4, {{0x12, 0x30}, {0x45, 0x60}})),
       4,
       {{Entry(1)}, {Entry(2)}, {Entry(3)}, {Entry(4)}, {Entry(5)}, {Entry(6)}}},
      {"palette 8 bits",
       WithPalette(Image(kPalette, 8, {{6, 5, 4}, {3, 2, 1}}), {9, 8, 7, 6, 5, 4, 3}),
       8,
       {{Entry(6), 3}, {Entry(5), 4}, {Entry(4), 5}, {Entry(3), 6}, {Entry(2), 7}, {Entry(1), 8}}},
      {"grey 1 bit",
       Image(PNG_COLOR_TYPE_GRAY, 1, {{0b1010'0000}, {0b0110'0000}}),
       24,
       {{Grey(255)}, {Grey(0)}, {Grey(255)}, {Grey(0)}, {Grey(255)}, {Grey(255)}}},
      {"grey 2 bits",
       Image(PNG_COLOR_TYPE_GRAY, 2, {{0x18}, {0xE4}}),
       24,
       {{Grey(0)}, {Grey(85)}, {Grey(170)}, {Grey(255)}, {Grey(170)}, {Grey(85)}}},
      {"grey 4 bits",
       Image(PNG_COLOR_TYPE_GRAY, 4, {{0x3F, 0x00}, {0x12, 0x30}}),
       24,
       {{Grey(51)}, {Grey(255)}, {Grey(0)}, {Grey(17)}, {Grey(34)}, {Grey(51)}}},
      {"grey 16 bits, rounded",
       Image(PNG_COLOR_TYPE_GRAY, 16, {{0x12, 0xFF, 0, 0, 0xFF, 0xFF}, {1, 1, 2, 2, 3, 3}}),
       24,
       {{Grey(19)}, {Grey(0)}, {Grey(255)}, {Grey(1)}, {Grey(2)}, {Grey(3)}}},
      {"grey with a transparent level",
       greyKey,
       24,
       {{Grey(5), 0}, {Grey(6)}, {Grey(7)}, {Grey(7)}, {Grey(6)}, {Grey(5), 0}}},
      {"grey and alpha",
       Image(PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{1, 0, 2, 100, 3, 255}, {4, 1, 5, 2, 6, 3}}),
       24,
       {{Grey(1), 0}, {Grey(2), 100}, {Grey(3)}, {Grey(4), 1}, {Grey(5), 2}, {Grey(6), 3}}},
      {"rgb 16 bits",
       Image(PNG_COLOR_TYPE_RGB, 16,
             {std::vector<std::uint8_t>(18, 0xFF), std::vector<std::uint8_t>(18, 0)}),
       24,
       {{Grey(255)}, {Grey(255)}, {Grey(255)}, {Grey(0)}, {Grey(0)}, {Grey(0)}}},
      {"rgba",
       Image(PNG_COLOR_TYPE_RGBA, 8,
             {{1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 255}, std::vector<std::uint8_t>(12, 9)}),
       24,
       {{Rgb{1, 2, 3}, 0},
        {Rgb{4, 5, 6}, 7},
        {Rgb{8, 9, 10}},
        {Grey(9), 9},
        {Grey(9), 9},
        {Grey(9), 9}}},
      {"interlaced",
       interlaced,
       24,
       {{Rgb{1, 2, 3}},
        {Rgb{4, 5, 6}},
        {Rgb{7, 8, 9}},
        {Rgb{9, 8, 7}},
        {Rgb{6, 5, 4}},
        {Rgb{3, 2, 1}}}},
  };
}

TEST(PngDecoderTest, DecodesEveryColourTypeAndDepth) {
  for (const PngCase& c : Cases()) {
    const std::optional<Picture> picture = DecodePng(EncodePng(c.image));
    ASSERT_TRUE(picture) << c.name;
    EXPECT_EQ(picture->BitsPerPixel(), c.depth) << c.name;
    for (int i = 0; i < 6; ++i) {
      const int x = i % 3;
      const int y = 1 - i / 3;  // the first expected row is the top row
      EXPECT_EQ(picture->PixelColour(x, y), c.pixels[static_cast<std::size_t>(i)].colour)
          << c.name << " pixel " << i;
      EXPECT_EQ(picture->PixelAlpha(x, y), c.pixels[static_cast<std::size_t>(i)].alpha)
          << c.name << " pixel " << i;
    }
  }
}

TEST(PngDecoderTest, RefusesTruncatedCorruptAndOversizedFiles) {
  const std::vector<std::uint8_t> good =
      EncodePng(Image(PNG_COLOR_TYPE_GRAY, 8, {{1, 2, 3}, {4, 5, 6}}));
  ASSERT_TRUE(DecodePng(good));
  std::vector<std::uint8_t> corrupt = good;
  // The length stays the same, so the damage has to be noticed from the content.
  corrupt[corrupt.size() / 2] ^= 0xFF;
  // This removes the 12-byte IEND chunk and the last 8 bytes of the chunk before it.
  EXPECT_FALSE(DecodePng({good.begin(), good.end() - 20}));
  // Eight bytes are just the PNG signature, without a header chunk.
  EXPECT_FALSE(DecodePng({good.begin(), good.begin() + 8}));
  EXPECT_FALSE(DecodePng(corrupt));
  // The header claims 8193 x 8193 pixels, past 64 megapixels; its checksum is right.
  std::vector<std::uint8_t> oversized = good;
  // Width and height are big-endian at offsets 16 and 20, after the signature and the header
  // chunk's length and type. Their upper bytes are already 0, so these two make 0x2001 = 8193.
  for (const std::size_t at : {16u, 20u}) {
    oversized[at + 2] = 0x20;
    oversized[at + 3] = 0x01;
  }
  // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12. With a
  // stale one the file would be refused for that reason, and the size check would go untested.
  const auto crc = static_cast<std::uint32_t>(crc32(0, oversized.data() + 12, 17));
  for (int i = 0; i < 4; ++i) {
    // The checksum is stored high byte first, right behind the data at offset 29.
    oversized[29 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  }
  EXPECT_FALSE(DecodePng(oversized));
}

// Only the pixel count is limited: libpng's own default would refuse rows past a million pixels.
TEST(PngDecoderTest, ReadsRowsOfMoreThanAMillionPixels) {
  constexpr int kWidth = 1'200'000;
  std::vector<std::uint8_t> row(kWidth, 0);
  // Only the last pixel is set, so a row that is cut short or shifted can't pass.
  row.back() = 9;
  const std::optional<Picture> picture =
      DecodePng(EncodePng(PngImage{kWidth, 1, PNG_COLOR_TYPE_GRAY, 8, {row}, {}, {}, false}));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), kWidth);
  EXPECT_EQ(picture->PixelColour(kWidth - 1, 0), (Rgb{9, 9, 9}));
}

}  // namespace
}  // namespace morvane::imagekit
