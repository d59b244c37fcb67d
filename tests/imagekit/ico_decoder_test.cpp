/*
 * Decodes icon files that are assembled in memory, so that a test controls each field it depends
 * on. One helper builds a bitmap entry and another wraps finished entries, bitmap or PNG, in a
 * directory with their offsets. The tests then cover which entry is chosen, where transparency
 * comes from, how PNG entries are handled and which damaged files are refused.
 */
#include "imagekit/ico_decoder.h"

#include <gtest/gtest.h>
#include <png.h>

#include "byte_builder.h"
#include "png_encoder.h"

namespace morvane::imagekit {
namespace {

using testing::ByteBuilder;

// A DIB as icons hold it: header with twice the height, table, colour rows, AND-mask rows.
std::vector<std::uint8_t> IconDib(int width, int height, int bits, const std::vector<Rgb>& table,
                                  std::uint8_t colourByte, std::uint8_t firstMaskByte) {
  // Rows are padded to whole 32-bit units: two 24-bit pixels are 48 bits and take 8 bytes, four
  // 4-bit pixels are 16 bits and take 4.
  const int stride = (width * bits + 31) / 32 * 4;
  const int maskStride = (width + 31) / 32 * 4;
  ByteBuilder b;
  b.U32(40).U32(width).U32(2 * height).U16(1).U16(bits).U32(0).U32(0).U32(0).U32(0);
  b.U32(static_cast<std::int64_t>(table.size())).U32(0);
  for (const Rgb& c : table) {
    // Table entries are stored blue first, with a fourth byte that is left at 0.
    b.U8({c.b, c.g, c.r, 0});
  }
  b.Repeat(colourByte, static_cast<std::size_t>(stride * height));
  // Only the first mask byte varies. Width and height must be at least 1, because the count after
  // it would otherwise drop below zero and wrap to a huge size.
  b.U8({firstMaskByte}).Repeat(0, static_cast<std::size_t>(maskStride * height - 1));
  return b.Bytes();
}

std::vector<std::uint8_t> Icon(int type, const std::vector<std::vector<std::uint8_t>>& entries) {
  ByteBuilder b;
  b.U16(0).U16(type).U16(static_cast<int>(entries.size()));
  // Offsets count from the start of the file: 6 bytes of header and 16 per directory entry come
  // first, so a single entry starts at 22.
  std::size_t offset = 6 + 16 * entries.size();
  for (const auto& entry : entries) {
    b.U8({0, 0, 0, 0}).U16(1).U16(32);  // sizes and depth left for the entries to state
    b.U32(static_cast<std::int64_t>(entry.size())).U32(static_cast<std::int64_t>(offset));
    offset += entry.size();
  }
  for (const auto& entry : entries) {
    b.Append(entry);
  }
  return b.Bytes();
}

const std::vector<Rgb> kTable{Rgb{0, 0, 0}, Rgb{0, 128, 255}};

TEST(IcoDecoderTest, TakesTheLargestThenDeepestEntry) {
  // The 2 by 2 entry has the most bits but loses on size, and the 1-bit one loses on depth. The
  // last two differ only in their pixels: 0x11 is index 1 twice, 0x00 is index 0, so the pixel
  // read below tells which was taken.
  const std::vector<std::uint8_t> file =
      Icon(1, {IconDib(2, 2, 24, {}, 0x40, 0), IconDib(4, 4, 1, kTable, 0xFF, 0),
               IconDib(4, 4, 4, kTable, 0x11, 0), IconDib(4, 4, 4, kTable, 0x00, 0)});
  const std::optional<Picture> picture = DecodeIco(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 4);
  EXPECT_EQ(picture->BitsPerPixel(), 4);
  EXPECT_EQ(picture->PixelIndex(3, 3), 1);  // the first of the two equal entries
}

TEST(IcoDecoderTest, TheAndMaskMakesPixelsTransparent) {
  // Type 2 is a cursor, which is decoded like an icon. In mask byte 0x80 only the top bit is set,
  // and that bit belongs to the leftmost pixel.
  const std::optional<Picture> picture = DecodeIco(Icon(2, {IconDib(4, 4, 4, kTable, 0x11, 0x80)}));
  ASSERT_TRUE(picture);
  ASSERT_TRUE(picture->HasAlpha());
  EXPECT_EQ(picture->PixelAlpha(0, 0), 0);  // the mask's first row is the bottom row
  EXPECT_EQ(picture->PixelAlpha(1, 0), 255);
  EXPECT_EQ(picture->PixelAlpha(0, 3), 255);
  EXPECT_EQ(picture->PixelColour(2, 2), (Rgb{0, 128, 255}));
}

TEST(IcoDecoderTest, ThirtyTwoBitEntriesUseTheirAlphaUnlessItIsAllZero) {
  // The mask marks this pixel as transparent too, but the entry has an alpha other than 0, so the
  // alpha counts and the mask is ignored.
  const std::optional<Picture> alpha = DecodeIco(Icon(1, {IconDib(1, 1, 32, {}, 0x80, 0x80)}));
  ASSERT_TRUE(alpha);
  EXPECT_EQ(alpha->PixelAlpha(0, 0), 0x80);
  EXPECT_EQ(alpha->PixelColour(0, 0), (Rgb{0x80, 0x80, 0x80}));
  // With an alpha of 0 throughout, the picture would be invisible, so the mask decides: its first
  // bit hides pixel 0 and leaves pixel 1 opaque.
  const std::optional<Picture> masked = DecodeIco(Icon(1, {IconDib(2, 1, 32, {}, 0x00, 0x80)}));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->PixelAlpha(0, 0), 0);
  EXPECT_EQ(masked->PixelAlpha(1, 0), 255);
}

TEST(IcoDecoderTest, DecodesPngEntries) {
  testing::PngImage png{5, 5, PNG_COLOR_TYPE_RGB, 8, {}, {}, {}, false};
  for (int y = 0; y < 5; ++y) {
    // PNG rows are listed from the top, 15 bytes for five RGB pixels. The last row, y = 4, has
    // value 200 and becomes row 0 of the picture.
    png.rows.push_back(std::vector<std::uint8_t>(15, static_cast<std::uint8_t>(50 * y)));
  }
  const std::optional<Picture> picture =
      DecodeIco(Icon(1, {IconDib(4, 4, 4, kTable, 0x11, 0), testing::EncodePng(png)}));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 5);
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{200, 200, 200}));  // the PNG's bottom row
}

TEST(IcoDecoderTest, PassesOverPngEntriesThatClaimHugeSizes) {
  testing::PngImage png{2, 2, PNG_COLOR_TYPE_GRAY, 8, {{1, 2}, {3, 4}}, {}, {}, false};
  std::vector<std::uint8_t> huge = testing::EncodePng(png);
  // The signature takes 8 bytes and the chunk's length and type 8 more, so width and height are
  // bytes 16 to 23.
  std::fill(huge.begin() + 16, huge.begin() + 24, 0xF0);  // IHDR width and height
  const std::optional<Picture> picture =
      DecodeIco(Icon(1, {huge, IconDib(4, 4, 4, kTable, 0x11, 0)}));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 4);
}

TEST(IcoDecoderTest, RefusesMalformedFiles) {
  const std::vector<std::uint8_t> good = Icon(1, {IconDib(4, 4, 4, kTable, 0x11, 0)});
  // The intact file must decode first; otherwise the refusals below would prove nothing about the
  // damage done to it.
  ASSERT_TRUE(DecodeIco(good));
  std::vector<std::uint8_t> farOffset = good;
  // The directory entry starts at byte 6 and its offset field 12 bytes later. The offset changes
  // from 22 to 255, while the file has only 102 bytes.
  farOffset[18] = 0xFF;  // entry offset past the end
  std::vector<std::uint8_t> wrongType = good;
  wrongType[2] = 3;
  std::vector<std::uint8_t> oneRow = IconDib(4, 1, 4, kTable, 0x11, 0);
  // Byte 8 is the low byte of the DIB's height, which counts colour and mask rows together; 1
  // cannot be split between them.
  oneRow[8] = 1;  // no room for the mask
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"no entries", Icon(1, {})},
      {"truncated directory", {good.begin(), good.begin() + 12}},
      {"truncated colour rows", {good.begin(), good.end() - 20}},
      {"truncated mask", {good.begin(), good.end() - 4}},
      {"offset past the end", farOffset},
      {"unknown type", wrongType},
      {"entry of one row", Icon(1, {oneRow})},
      {"garbage entry", Icon(1, {std::vector<std::uint8_t>(40, 0x33)})},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DecodeIco(c.file)) << c.what;
  }
}

}  // namespace
}  // namespace morvane::imagekit
