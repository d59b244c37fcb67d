/*
 * Checks the decoders for JPEG, GIF, TIFF, JPEG 2000 and WMF against files of known content. The
 * first three get files from the encoders in library_encoders.h, JPEG 2000 reads fixtures from
 * disk, and metafiles are put together record by record here. GIF and TIFF samples are listed from
 * the top row but Picture counts rows from the bottom, so the expected y is height - 1 - row.
 * Damaged or overstated files have to come back as an empty optional.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "byte_builder.h"
#include "imagekit/gif_decoder.h"
#include "imagekit/jpeg2000_decoder.h"
#include "imagekit/jpeg_decoder.h"
#include "imagekit/picture_loading.h"
#include "imagekit/tiff_decoder.h"
#include "imagekit/wmf_decoder.h"
#include "library_encoders.h"
#include "png_encoder.h"
#include "temp_dir.h"

namespace morvane::imagekit {
namespace {

using testing::ByteBuilder;

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Four 16 x 16 quadrants, so that every JPEG block and chroma sample sees one colour.
Picture Quadrants() {
  Picture picture(32, 32, 24);
  const Rgb colours[] = {Rgb{200, 30, 40}, Rgb{20, 180, 60}, Rgb{30, 40, 220}, Rgb{250, 250, 250}};
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // y counts from the bottom, so the first two colours form the lower half: (28, 3) takes
      // entry 0 * 2 + 1, the green one.
      picture.SetPixelColour(x, y, colours[(y / 16) * 2 + x / 16]);
    }
  }
  return picture;
}

bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The probes lie well inside the quadrants, away from the edges at 16. A picture decoded upside
// down would show (30, 40, 220) at (3, 3) instead of (200, 30, 40), far outside the tolerance for
// lossy coding.
TEST(JpegDecoderTest, DecodesColourAndGreyTheRightWayUp) {
  const Picture source = Quadrants();
  const std::optional<Picture> colour = DecodeJpeg(testing::EncodeJpeg(source, 95, false));
  ASSERT_TRUE(colour);
  ASSERT_EQ(colour->Width(), 32);
  for (const auto& [x, y] : {std::pair{3, 3}, {28, 3}, {3, 28}, {28, 28}}) {
    EXPECT_TRUE(Near(colour->PixelColour(x, y), source.PixelColour(x, y), 4)) << x << "," << y;
  }
  const std::optional<Picture> grey = DecodeJpeg(testing::EncodeJpeg(source, 95, true));
  ASSERT_TRUE(grey);
  EXPECT_TRUE(Near(grey->PixelColour(28, 28), Rgb{250, 250, 250}, 3));
  EXPECT_TRUE(Near(grey->PixelColour(3, 3), Rgb{30, 30, 30}, 3));  // the green channel was written
}

// The cuts fall halfway through the file and, at 100 bytes, among the tables ahead of the scan.
// The last input is a start marker and a frame header whose length of 2 covers only the length
// field itself.
TEST(JpegDecoderTest, RefusesTruncatedAndCorruptFiles) {
  const std::vector<std::uint8_t> good = testing::EncodeJpeg(Quadrants(), 90, false);
  EXPECT_FALSE(
      DecodeJpeg({good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}));
  EXPECT_FALSE(DecodeJpeg({good.begin(), good.begin() + 100}));
  EXPECT_FALSE(DecodeJpeg(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xC0, 0, 2}));
}

const std::vector<Rgb> kGifTable{Rgb{0, 0, 0}, Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}};

// Stored rows are 0 1 2 on top and 3 2 1 below, so the transparent index 2 lands at (2, 1) and (1,
// 0).
TEST(GifDecoderTest, DecodesIndicesAndTheTransparentIndex) {
  const testing::GifFrame frame{0, 0, 3, 2, false, {0, 1, 2, 3, 2, 1}};
  const std::optional<Picture> picture = DecodeGif(testing::EncodeGif(3, 2, kGifTable, frame, 2));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->BitsPerPixel(), 8);
  EXPECT_EQ(picture->PixelIndex(1, 1), 1);  // top row
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(picture->PixelAlpha(2, 1), 0);
  EXPECT_EQ(picture->PixelAlpha(1, 0), 0);
  EXPECT_EQ(picture->PixelAlpha(0, 1), 255);
}

// Nine rows give all four passes something to do. The stored order is 0 8 4 2 6 1 3 5 7, so a
// decoder that ignored interlacing would show index 0 in the second row, where 1 belongs.
TEST(GifDecoderTest, PutsInterlacedRowsInPlace) {
  testing::GifFrame frame{0, 0, 1, 9, true, {}};
  for (int y = 0; y < 9; ++y) {
    frame.indices.push_back(static_cast<std::uint8_t>(y % 4));
  }
  const std::optional<Picture> picture = DecodeGif(testing::EncodeGif(1, 9, kGifTable, frame, -1));
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->HasAlpha());
  for (int y = 0; y < 9; ++y) {
    EXPECT_EQ(picture->PixelIndex(0, 8 - y), y % 4) << y;
  }
}

// The frame covers only (1, 1) and (2, 1) of the 4 x 3 screen. No transparent index is given, yet
// the pixels around the frame need alpha 0.
TEST(GifDecoderTest, TheScreenOutsideTheFirstFrameIsTransparent) {
  const testing::GifFrame frame{1, 1, 2, 1, false, {3, 3}};
  const std::optional<Picture> picture = DecodeGif(testing::EncodeGif(4, 3, kGifTable, frame, -1));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 4);
  EXPECT_EQ(picture->PixelIndex(1, 1), 3);
  EXPECT_EQ(picture->PixelAlpha(2, 1), 255);
  EXPECT_EQ(picture->PixelAlpha(0, 1), 0);
  EXPECT_EQ(picture->PixelAlpha(1, 2), 0);
}

// Signature, screen descriptor and the four table entries take 6 + 7 + 12 = 25 bytes, so 30 bytes
// end inside the image descriptor, and 6 leave just the signature.
TEST(GifDecoderTest, RefusesTruncatedFiles) {
  const testing::GifFrame frame{0, 0, 3, 2, false, {0, 1, 2, 3, 2, 1}};
  const std::vector<std::uint8_t> good = testing::EncodeGif(3, 2, kGifTable, frame, -1);
  EXPECT_FALSE(DecodeGif({good.begin(), good.begin() + 30}));
  EXPECT_FALSE(DecodeGif({good.begin(), good.begin() + 6}));
}

class TiffDecoderTest : public ::testing::Test {
 protected:
  std::optional<Picture> RoundTrip(const testing::TiffImage& image) {
    const std::filesystem::path path = folder.Path() / "picture.tif";
    testing::WriteTiff(path, image);
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    std::filesystem::remove(path);
    return DecodeTiff(bytes);
  }

  morvane::test::TempDir folder;
};

TEST_F(TiffDecoderTest, DecodesRgbTheRightWayUp) {
  const std::optional<Picture> picture =
      RoundTrip({2, 2, 3, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelColour(0, 1), (Rgb{1, 2, 3}));
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{10, 11, 12}));
  EXPECT_FALSE(picture->HasAlpha());
}

// The tolerance of 2 leaves room for rounding if a colour is scaled by its alpha and back: 200 *
// 128 / 255 gives 100, and 100 * 255 / 128 gives 199. Under alpha 0 the colour is not checked.
TEST_F(TiffDecoderTest, KeepsUnassociatedAlpha) {
  const std::optional<Picture> picture =
      RoundTrip({3, 1, 4, 8, {200, 100, 50, 255, 200, 100, 50, 128, 9, 9, 9, 0}, {}});
  ASSERT_TRUE(picture);
  ASSERT_TRUE(picture->HasAlpha());
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{200, 100, 50}));
  EXPECT_TRUE(Near(picture->PixelColour(1, 0), Rgb{200, 100, 50}, 2));
  EXPECT_EQ(picture->PixelAlpha(1, 0), 128);
  EXPECT_EQ(picture->PixelAlpha(2, 0), 0);
}

// The map holds 256 red values, then 256 green, then 256 blue, each of 16 bits. 0x8080 is 128 *
// 257, so it comes down to 128 in eight bits.
TEST_F(TiffDecoderTest, DecodesPalettes) {
  std::vector<std::uint16_t> map(3 * 256, 0);
  map[1] = 0xFFFF;        // entry 1 red
  map[256 + 2] = 0x8080;  // entry 2 half green
  const std::optional<Picture> picture = RoundTrip({2, 1, 1, 8, {1, 2}, map});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{0, 128, 0}));
}

TEST_F(TiffDecoderTest, DecodesPalettesWithAlpha) {
  std::vector<std::uint16_t> map(3 * 16, 0);
  map[16 + 3] = 0xFFFF;  // entry 3 green
  // Each byte is one pixel, index in the high four bits and alpha in the low: 0x3F is entry 3 with
  // alpha 15, 0x08 entry 0 with alpha 8, 0x30 entry 3 with alpha 0.
  const std::optional<Picture> picture = RoundTrip({3, 1, 2, 4, {0x3F, 0x08, 0x30}, map});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->BitsPerPixel(), 4);
  EXPECT_EQ(picture->PixelColour(0, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(picture->PixelAlpha(0, 0), 255);
  EXPECT_EQ(picture->PixelIndex(1, 0), 0);
  EXPECT_EQ(picture->PixelAlpha(1, 0), 136);  // 8 of 15
  EXPECT_EQ(picture->PixelAlpha(2, 0), 0);
}

// Both files are bare headers of eight bytes. The first points to a directory at offset 8, just
// where the file ends, the second to one at 200.
TEST_F(TiffDecoderTest, RefusesTruncatedFiles) {
  EXPECT_FALSE(DecodeTiff(std::vector<std::uint8_t>{'I', 'I', 42, 0, 8, 0, 0, 0}));
  EXPECT_FALSE(DecodeTiff(std::vector<std::uint8_t>{'M', 'M', 0, 42, 0, 0, 0, 200}));
}

// The fixtures hold a 12 x 8 pattern, lossless: red 21 x, green 31 y, blue 7 x y (y from the
// top), alpha 0 left of x = 3, 128 in the top two rows and 255 elsewhere.
void ExpectPattern(const Picture& picture, bool alpha) {
  ASSERT_EQ(picture.Width(), 12);
  ASSERT_EQ(picture.Height(), 8);
  for (int top = 0; top < 8; ++top) {
    for (int x = 0; x < 12; ++x) {
      const int y = 7 - top;
      // Blue wraps at 256: for x = 11 in the lowest row, 7 * 11 * 7 = 539 becomes 27. Red and
      // green stay below that, at 231 and 217 at most.
      const Rgb expected{static_cast<std::uint8_t>(21 * x), static_cast<std::uint8_t>(31 * top),
                         static_cast<std::uint8_t>(7 * x * top)};
      EXPECT_EQ(picture.PixelColour(x, y), expected) << x << "," << top;
      const int expectedAlpha = !alpha ? 255 : x < 3 ? 0 : top < 2 ? 128 : 255;
      EXPECT_EQ(picture.PixelAlpha(x, y), expectedAlpha) << x << "," << top;
    }
  }
}

// Pictures are limited by their pixel count, not their width: each library-backed decoder takes
// a strip wider than 32,768 pixels. The strip is black but for its last 16 columns, white.
TEST(LibraryDecodersTest, TakeStripsWiderThan32768Pixels) {
  constexpr int kWidth = 40000;
  constexpr int kHeight = 2;
  // White starts at 39984 = 2499 * 16, an edge of the JPEG blocks even with subsampled chroma, so
  // no block mixes black and white.
  const auto white = [](int x) { return x >= kWidth - 16; };
  Picture strip(kWidth, kHeight, 24);
  testing::GifFrame frame{0, 0, kWidth, kHeight, false, {}};
  testing::TiffImage tiff{kWidth, kHeight, 3, 8, {}, {}};
  testing::PngImage png{kWidth, kHeight, PNG_COLOR_TYPE_GRAY, 8, {}, {}, {}, false};
  for (int y = 0; y < kHeight; ++y) {
    png.rows.emplace_back();
    for (int x = 0; x < kWidth; ++x) {
      const std::uint8_t level = white(x) ? 255 : 0;
      strip.SetPixelColour(x, y, Rgb{level, level, level});
      frame.indices.push_back(white(x) ? 1 : 0);
      tiff.data.insert(tiff.data.end(), {level, level, level});
      png.rows.back().push_back(level);
    }
  }
  morvane::test::TempDir folder;
  testing::WriteTiff(folder.Path() / "strip.tif", tiff);
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"PNG", testing::EncodePng(png)},
      {"JPEG", testing::EncodeJpeg(strip, 95, false)},
      {"GIF", testing::EncodeGif(kWidth, kHeight, {Rgb{}, Rgb{255, 255, 255}}, frame, -1)},
      {"TIFF", ReadFile(folder.Path() / "strip.tif")},
  };
  for (const auto& c : cases) {
    const std::optional<Picture> picture = DecodePicture(c.file);
    ASSERT_TRUE(picture) << c.what;
    EXPECT_EQ(picture->Width(), kWidth) << c.what;
    EXPECT_EQ(picture->Height(), kHeight) << c.what;
    for (const int x : {0, kWidth - 17, kWidth - 16, kWidth - 1}) {
      const Rgb expected = white(x) ? Rgb{255, 255, 255} : Rgb{};
      EXPECT_TRUE(Near(picture->PixelColour(x, 1), expected, 8)) << c.what << " at " << x;
    }
  }
}

// The .jp2 file wraps the codestream in boxes, the .j2k file is the bare codestream, and both must
// show the same pattern. Without an alpha channel each pixel has to report 255.
TEST(Jpeg2000DecoderTest, DecodesFileFormatAndCodestream) {
  for (const char* name : {"pattern.jp2", "pattern.j2k"}) {
    const std::optional<Picture> picture =
        DecodeJpeg2000(ReadFile(std::filesystem::path(MORVANE_TEST_DATA) / "imagekit" / name));
    ASSERT_TRUE(picture) << name;
    ExpectPattern(*picture, false);
  }
  const std::optional<Picture> alpha = DecodeJpeg2000(
      ReadFile(std::filesystem::path(MORVANE_TEST_DATA) / "imagekit" / "pattern_alpha.jp2"));
  ASSERT_TRUE(alpha);
  ExpectPattern(*alpha, true);
}

TEST(Jpeg2000DecoderTest, RefusesTruncatedFiles) {
  const std::vector<std::uint8_t> good =
      ReadFile(std::filesystem::path(MORVANE_TEST_DATA) / "imagekit" / "pattern.jp2");
  // A fixture that cannot be opened reads as empty, and the iterators below would then pass its
  // end. The 12-byte cut keeps just the signature box.
  ASSERT_GT(good.size(), 100u);
  EXPECT_FALSE(DecodeJpeg2000({good.begin(), good.begin() + 100}));
  EXPECT_FALSE(DecodeJpeg2000({good.begin(), good.begin() + 12}));
}

// Metafile records: size in words (with the six-byte record header), function, parameters.
class MetafileRecords {
 public:
  // The size counts its own two words and the function word, hence the 3: one parameter makes a
  // record of 4 words.
  MetafileRecords& Words(int function, std::initializer_list<int> words) {
    m_bytes.U32(3 + static_cast<std::int64_t>(words.size())).U16(function);
    for (const int w : words) {
      m_bytes.U16(w);
    }
    Longest(3 + static_cast<std::int64_t>(words.size()));
    return *this;
  }
  // The parameters must have an even length, since the size is counted in whole words.
  MetafileRecords& Bytes(int function, const std::vector<std::uint8_t>& parameters) {
    const auto words = 3 + static_cast<std::int64_t>(parameters.size() / 2);
    m_bytes.U32(words).U16(function).Append(parameters);
    Longest(words);
    return *this;
  }
  const ByteBuilder& Built() const { return m_bytes; }
  std::int64_t LongestWords() const { return m_longest; }

 private:
  void Longest(std::int64_t words) { m_longest = std::max(m_longest, words); }

  ByteBuilder m_bytes;
  std::int64_t m_longest = 0;
};

// The 18-byte metafile header, then the records and the end record. maxRecordWords 0 states the
// true longest record.
std::vector<std::uint8_t> MetafileBody(MetafileRecords records, std::int64_t maxRecordWords = 0) {
  // The parameter is a copy, so the end record is not added to the caller's records. With no other
  // records the file is 9 + 3 = 12 words, 24 bytes, and the longest record has 3 words.
  records.Words(0x0000, {});
  ByteBuilder file;
  file.U16(1).U16(9).U16(0x0300).U32(static_cast<std::int64_t>(9 + records.Built().Size() / 2));
  file.U16(3).U32(maxRecordWords != 0 ? maxRecordWords : records.LongestWords()).U16(0);
  return file.Append(records.Built().Bytes()).Bytes();
}

// A placeable header of width x height units at unitsPerInch before the metafile.
std::vector<std::uint8_t> Placeable(int width, int height, int unitsPerInch,
                                    const std::vector<std::uint8_t>& metafile) {
  // The key is split into its low and high word, because the checksum is the exclusive or of the
  // ten 16-bit words before it. A header of 40 x 20 at 96 gives 0x574D.
  const int words[] = {0xCDD7, 0x9AC6, 0, 0, 0, width, height, unitsPerInch, 0, 0};
  int checksum = 0;
  for (const int w : words) {
    checksum ^= w;
  }
  ByteBuilder file;
  file.U32(0x9AC6CDD7).U16(0).U16(0).U16(0).U16(width).U16(height).U16(unitsPerInch).U32(0);
  return file.U16(checksum).Append(metafile).Bytes();
}

// A placeable metafile of 40 x 20 units at 96 units an inch: a green background and a red
// rectangle from (5, 5) to (35, 15), both without outline.
std::vector<std::uint8_t> Metafile() {
  // Each created object takes the lowest free slot and 0x012D selects by slot: pen 0, green brush
  // 1, red brush 2. Parameters come in the reverse order of the drawing call, so the extent is
  // height, then width.
  MetafileRecords records;
  records.Words(0x020B, {0, 0});           // window origin
  records.Words(0x020C, {20, 40});         // window extent
  records.Words(0x02FA, {5, 0, 0, 0, 0});  // null pen
  records.Words(0x012D, {0});
  records.Words(0x02FC, {0, 0xFF00, 0, 0});  // green brush
  records.Words(0x012D, {1});
  records.Words(0x041B, {20, 40, 0, 0});     // rectangle: bottom, right, top, left
  records.Words(0x02FC, {0, 0x00FF, 0, 0});  // red brush
  records.Words(0x012D, {2});
  records.Words(0x041B, {15, 35, 5, 5});
  return Placeable(40, 20, 96, MetafileBody(records));
}

// A STRETCHDIB record whose bitmap header claims width x height pixels of 24 bits and whose
// pixels are missing.
MetafileRecords StretchedBitmap(int width, int height) {
  ByteBuilder parameters;
  parameters.U32(0x00CC0020).U16(0);  // copy, RGB colours
  parameters.U16(10).U16(10).U16(0).U16(0).U16(10).U16(10).U16(0).U16(0);
  // At 30000 x 30000 the pixels would take 2,700,000,000 bytes; only 16 zero bytes follow the
  // header.
  parameters.U32(40).U32(width).U32(height).U16(1).U16(24).U32(0).U32(0).U32(0).U32(0);
  parameters.U32(0).U32(0).Repeat(0, 16);
  MetafileRecords records;
  records.Words(0x020B, {0, 0}).Words(0x020C, {20, 40}).Bytes(0x0F43, parameters.Bytes());
  return records;
}

// 40 x 20 units at 96 an inch have to give 40 x 20 pixels. (6, 13) is row 6 from the top, one
// pixel inside the red rectangle that begins at 5.
TEST(WmfDecoderTest, RendersAtItsOwnSize) {
  const std::optional<Picture> picture = DecodeWmf(Metafile());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 40);
  EXPECT_EQ(picture->Height(), 20);
  EXPECT_EQ(picture->PixelColour(20, 10), (Rgb{255, 0, 0}));
  EXPECT_EQ(picture->PixelColour(2, 2), (Rgb{0, 255, 0}));
  EXPECT_EQ(picture->PixelColour(37, 17), (Rgb{0, 255, 0}));
  EXPECT_EQ(picture->PixelColour(6, 13), (Rgb{255, 0, 0}));  // near the top-left corner as shown
}

// The first 30 bytes hold the 22-byte placeable header and 8 of the 18 bytes of the metafile
// header.
TEST(WmfDecoderTest, RefusesGarbage) {
  std::vector<std::uint8_t> file = Metafile();
  EXPECT_FALSE(DecodeWmf({file.begin(), file.begin() + 30}));
  EXPECT_FALSE(DecodeWmf(std::vector<std::uint8_t>(64, 0x5A)));
}

// Each file is a few bytes that claim gigabytes; under the test build's allocation limit a
// request for them would end the test.
TEST(WmfDecoderTest, RefusesClaimsBeyondThePictureLimitWithoutAllocatingThem) {
  // 0x7FFFFFFF words are 2 bytes short of 4 GiB. At the scale of RendersAtItsOwnSize, 96 pixels to
  // an inch, 32767 units at one an inch would be 3,145,632 pixels a side.
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"largest record of 4 GiB in a 24-byte file", MetafileBody({}, 0x7FFFFFFF)},
      {"bitmap of 30000 x 30000 pixels",
       Placeable(40, 20, 96, MetafileBody(StretchedBitmap(30000, 30000)))},
      {"bitmap of 30000 x 30000 pixels, not placeable",
       MetafileBody(StretchedBitmap(30000, 30000))},
      {"32767 x 32767 units at one an inch", Placeable(32767, 32767, 1, MetafileBody({}))},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DecodeWmf(c.file)) << c.what;
  }
}

}  // namespace
}  // namespace morvane::imagekit
