#include "bitmaps/strip_format.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../imagekit/byte_builder.h"
#include "imagekit/picture_loading.h"

namespace morvane {
namespace {

using imagekit::testing::ByteBuilder;

constexpr int kRgb = 0;
constexpr int kBitFields = 3;

// A BMP file of 2 x 1 pixels: the given header size (40, or 124 for a V5 header whose bit fields
// are red, green, blue and alpha in the usual places), bit count and compression, a grey colour
// table for indexed depths, then the one row of pixels.
std::vector<std::uint8_t> Bmp(int bits, int compression, int headerSize,
                              const std::vector<std::uint8_t>& row) {
  const int tableEntries = bits <= 8 ? 1 << bits : 0;
  const int pixelOffset = 14 + headerSize + 4 * tableEntries;
  ByteBuilder file;
  file.U8({'B', 'M'}).U32(pixelOffset + static_cast<int>(row.size())).U32(0).U32(pixelOffset);
  file.U32(headerSize).U32(2).U32(1).U16(1).U16(bits).U32(compression).U32(row.size());
  file.U32(0).U32(0).U32(tableEntries).U32(0);
  if (headerSize == 124) {
    file.U32(0xFF0000).U32(0xFF00).U32(0xFF).U32(0xFF000000).Repeat(0, 124 - 56);
  }
  for (int i = 0; i < tableEntries; ++i) file.U8({i, i, i, 0});
  return file.Append(row).Bytes();
}

TEST(StripFormat, FollowsTheFilesOwnDepthAndAlpha) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    StripFormat format;
  };
  const Case cases[] = {
      {"1-bit strips are written with 16 colours", Bmp(1, kRgb, 40, {0x80, 0, 0, 0}), {4, false}},
      {"4-bit", Bmp(4, kRgb, 40, {0x1F, 0, 0, 0}), {4, false}},
      {"8-bit", Bmp(8, kRgb, 40, {1, 200, 0, 0}), {8, false}},
      {"16-bit strips are written as true colour",
       Bmp(16, kRgb, 40, {0x1F, 0, 0xE0, 0x03}),
       {24, false}},
      {"24-bit", Bmp(24, kRgb, 40, {1, 2, 3, 4, 5, 6, 0, 0}), {24, false}},
      {"32-bit whose fourth bytes are all zero is opaque",
       Bmp(32, kRgb, 40, {1, 2, 3, 0, 4, 5, 6, 0}),
       {32, false}},
      {"32-bit BI_RGB with alpha", Bmp(32, kRgb, 40, {0, 0, 0, 0, 4, 5, 6, 255}), {32, true}},
      {"32-bit V5 bit fields with alpha",
       Bmp(32, kBitFields, 124, {0, 0, 0, 0, 4, 5, 6, 128}),
       {32, true}},
      {"not a picture: as a new toolbar", {'B', 'M', 1, 2}, {4, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StripFormatOf(c.file), c.format) << c.name;
    // The loader has decoded the strip already: its headers and that picture tell the same.
    if (const auto decoded = imagekit::DecodePicture(c.file)) {
      const std::span<const std::uint8_t> headers(c.file.data(),
                                                  std::min<std::size_t>(c.file.size(), 138));
      EXPECT_EQ(StripFormatOf(headers, *decoded), c.format) << c.name << ", decoded";
    }
  }
}

TEST(StripFormat, AnUnreadableFileIsTakenAsANewToolbarsStrip) {
  EXPECT_EQ(ReadStripFormat("/nonexistent/morvane/strip.bmp"), StripFormat{});
}

}  // namespace
}  // namespace morvane
