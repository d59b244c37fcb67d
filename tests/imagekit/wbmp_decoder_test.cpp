/*
 * Checks DecodeWbmp and LooksLikeWbmp on byte sequences written out by hand. The main points are
 * the sizes, stored in groups of seven bits over several bytes, and the rows, which are stored top
 * first with one bit per pixel and padded to whole bytes. The last test lists files that must give
 * no picture.
 */
#include "imagekit/wbmp_decoder.h"

#include <gtest/gtest.h>

#include "byte_builder.h"

namespace morvane::imagekit {
namespace {

using testing::ByteBuilder;

// A set high bit says that another size byte follows, so 0x81 0x02 is 1 * 128 + 2 = 130. Such a
// row takes 17 bytes, and the last one holds just pixels 128 and 129: 0x40 sets the second of
// them.
TEST(WbmpDecoderTest, ReadsMultiByteSizesAndRowsTopFirst) {
  ByteBuilder b;
  b.U8({0, 0, 0x81, 0x02, 2});            // 130 x 2
  b.U8({0x80}).Repeat(0, 15).U8({0x40});  // top row: pixels 0 and 129 white
  b.Repeat(0, 17);
  const std::optional<Picture> picture = DecodeWbmp(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 130);
  EXPECT_EQ(picture->Height(), 2);
  EXPECT_EQ(picture->BitsPerPixel(), 1);
  EXPECT_EQ(picture->PixelColour(0, 1), (Rgb{255, 255, 255}));
  EXPECT_EQ(picture->PixelColour(129, 1), (Rgb{255, 255, 255}));
  EXPECT_EQ(picture->PixelColour(128, 1), Rgb{});
  EXPECT_EQ(picture->PixelColour(0, 0), Rgb{});
  EXPECT_TRUE(LooksLikeWbmp(b.Bytes()));
}

// 2^21 + 5 pixels wide needs a fourth byte: 0x81 0x80 0x80 0x05.
TEST(WbmpDecoderTest, ReadsFourByteWidths) {
  constexpr int kWidth = (1 << 21) + 5;
  ByteBuilder b;
  // The width is 8 * 262144 + 5, so the last byte holds five pixels, and 0x08 is the fifth bit
  // from the left, the last pixel of the row.
  b.U8({0, 0, 0x81, 0x80, 0x80, 0x05, 1}).Repeat(0, (kWidth + 7) / 8 - 1).U8({0x08});
  const std::optional<Picture> picture = DecodeWbmp(b.Bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), kWidth);
  EXPECT_EQ(picture->PixelColour(kWidth - 1, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(picture->PixelColour(kWidth - 2, 0), Rgb{});
}

TEST(WbmpDecoderTest, RefusesMalformedFiles) {
  // In the size limit case the width is 32 * 2^21 + 1 = 67108865, one pixel more than 64 * 2^20,
  // in a single row. In the endless size case the width runs on into a fifth byte.
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"type 1", {1, 0, 8, 1, 0xFF}},
      {"extension headers", {0, 0x80, 8, 1, 0xFF}},
      {"truncated rows", {0, 0, 8, 2, 0xFF}},
      {"endless size", {0, 0, 0x81, 0x81, 0x81, 0x81, 0x01, 1, 0}},
      {"zero height", {0, 0, 8, 0}},
      {"one row over 64 megapixels", {0, 0, 0xA0, 0x80, 0x80, 0x01, 1, 0}},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DecodeWbmp(c.file)) << c.what;
  }
  // The format has no signature, so the file's length has to help: four header bytes and one row
  // byte make 5, and this file has 6.
  EXPECT_FALSE(LooksLikeWbmp(std::vector<std::uint8_t>{0, 0, 8, 1, 0xFF, 0}));  // a byte too many
}

}  // namespace
}  // namespace morvane::imagekit
