/*
 * Checks EncodeBmp and EncodeBmp32 against exact bytes, and then by decoding their output and
 * comparing it with the source picture. Sample supplies small pictures at the depths 1, 4, 8 and
 * 24, and AlphaSample supplies 24-bit ones with varied alpha. Tests compare with operator== where
 * table and alpha plane must match too, and with ExpectSamePixels where only the visible colour
 * and alpha count. BmpFileTest repeats the round trip on disk and, where windres is installed, has
 * it compile the saved files.
 */
#include "imagekit/bmp_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "byte_builder.h"
#include "imagekit/bmp_decoder.h"
#include "imagekit/colour_reduction.h"
#include "imagekit/picture_loading.h"

namespace morvane::imagekit {
namespace {

using testing::ByteBuilder;

// A 3 x 2 picture with distinct pixels and a distinct table at every depth.
Picture Sample(int bits) {
  Picture picture(3, 2, bits);
  std::vector<Rgb> table;
  // A full table of 2, 16 or 256 entries; at 24 bits the loop does not run and the table stays
  // empty.
  for (int i = 0; i < (bits <= 8 ? 1 << bits : 0); ++i) {
    table.push_back(Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7});
  }
  picture.SetColourTable(table);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      picture.SetPixelIndex(x, y, x + 2 * y);
      if (bits == 24) {
        picture.SetPixelColour(x, y,
                               Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 9});
      }
    }
  }
  return picture;
}

// The sizes expected for a row of three pixels, rounded up to a multiple of 4 bytes: at 4 bits it
// needs 2 bytes and takes 4, at 24 bits it needs 9 and takes 12.
struct DepthCase {
  int bits;
  int stride;
  int tableEntries;
};

class BmpWriterDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(BmpWriterDepthTest, WritesFileAndInfoHeadersThenTableThenRows) {
  const DepthCase c = GetParam();
  const Picture picture = Sample(c.bits);
  const std::vector<std::uint8_t> bytes = EncodeBmp(picture);
  // With the two entries of a 1-bit picture the pixels start at 14 + 40 + 8 = 62.
  const int offset = 14 + 40 + 4 * c.tableEntries;
  const int imageSize = 2 * c.stride;
  ByteBuilder header;
  header.U8({'B', 'M'}).U32(offset + imageSize).U32(0).U32(offset);
  header.U32(40).U32(3).U32(2).U16(1).U16(c.bits).U32(0).U32(imageSize).U32(0).U32(0);
  header.U32(c.tableEntries).U32(0);
  // Checked before anything else because the ranges below step through the bytes by these offsets.
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(offset + imageSize));
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 54), header.Bytes());
  for (int i = 0; i < c.tableEntries; ++i) {
    const Rgb entry = picture.ColourTable()[static_cast<std::size_t>(i)];
    const std::vector<std::uint8_t> expected{entry.b, entry.g, entry.r, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 54 + 4 * i, bytes.begin() + 58 + 4 * i),
              expected);
  }
  // The picture holds its rows as the file does, bottom row first and padded, so the bytes match
  // without conversion.
  EXPECT_TRUE(std::equal(picture.Bits().begin(), picture.Bits().end(), bytes.begin() + offset));
}

TEST_P(BmpWriterDepthTest, ReadsBackTheSamePicture) {
  const Picture picture = Sample(GetParam().bits);
  const std::optional<Picture> decoded = DecodeBmp(EncodeBmp(picture));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, picture);
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpWriterDepthTest,
                         ::testing::Values(DepthCase{1, 4, 2}, DepthCase{4, 4, 16},
                                           DepthCase{8, 4, 256}, DepthCase{24, 12, 0}));

// Every pixel of a 24-bit picture: a colour from its position, and alpha 0, 255 or between.
Picture AlphaSample(int width, int height) {
  Picture picture(width, height, 24);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red repeats every 256 columns and blue counts the repeats: column 300 has red 44 and blue
      // 1. That keeps the pixels of a row distinct over 65,536 columns.
      picture.SetPixelColour(x, y,
                             Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 40),
                                 static_cast<std::uint8_t>(x >> 8)});
      // Columns take turns: transparent, opaque, and an alpha equal to the row number.
      picture.SetPixelAlpha(x, y, static_cast<std::uint8_t>(x % 3 == 0 ? 0 : x % 3 == 1 ? 255 : y));
    }
  }
  return picture;
}

// Compares pixel by pixel, so an opaque picture matches whether or not it carries an alpha plane.
// It stops at the first difference, which keeps a failure on a wide strip to one message.
void ExpectSamePixels(const Picture& actual, const Picture& expected) {
  ASSERT_EQ(actual.Width(), expected.Width());
  ASSERT_EQ(actual.Height(), expected.Height());
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      if (actual.PixelColour(x, y) != expected.PixelColour(x, y) ||
          actual.PixelAlpha(x, y) != expected.PixelAlpha(x, y)) {
        FAIL() << "pixel " << x << ", " << y;
      }
    }
  }
}

TEST(BmpWriter32Test, WritesBlueGreenRedAlphaBehindAnInfoHeader) {
  Picture picture(1, 2, 24);
  picture.SetPixelColour(0, 0, Rgb{1, 2, 3});
  picture.SetPixelAlpha(0, 0, 0);
  // This pixel is given no alpha, so it has to be written as 255 even though its neighbour is
  // transparent.
  picture.SetPixelColour(0, 1, Rgb{4, 5, 6});
  ByteBuilder expected;
  expected.U8({'B', 'M'}).U32(54 + 8).U32(0).U32(54);
  expected.U32(40).U32(1).U32(2).U16(1).U16(32).U32(0).U32(8).U32(0).U32(0).U32(0).U32(0);
  expected.U8({3, 2, 1, 0, 6, 5, 4, 255});  // the transparent pixel keeps its colour
  EXPECT_EQ(EncodeBmp32(picture), expected.Bytes());
}

TEST(BmpWriter32Test, ReadsBackEveryColourAndAlpha) {
  const Picture picture = AlphaSample(7, 3);
  const std::optional<Picture> decoded = DecodePicture(EncodeBmp32(picture));
  ASSERT_TRUE(decoded);
  ExpectSamePixels(*decoded, picture);
}

TEST(BmpWriter32Test, WritesAPictureWithoutAlphaAsOpaque) {
  const Picture picture = Sample(24);
  const std::optional<Picture> decoded = DecodeBmp(EncodeBmp32(picture));
  ASSERT_TRUE(decoded);
  // The source has no alpha and the file stores 255 for each pixel; both have to read as opaque.
  ExpectSamePixels(*decoded, picture);
}

// An 8-bit file with the picture's own colours: each pixel comes back exactly, even colours
// one step apart.
TEST(BmpWriterTest, AnExactPaletteKeepsEveryColourOfAnEightBitFile) {
  Picture picture(20, 10, 24);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      // Levels run from 100 to 199 over the first five rows and repeat in the next five, which
      // fits the 256 entries of an 8-bit table.
      const auto level = static_cast<std::uint8_t>(100 + x + 20 * (y % 5));  // 100 colours
      picture.SetPixelColour(x, y, Rgb{level, level, static_cast<std::uint8_t>(level + 1)});
    }
  }
  const std::optional<std::vector<Rgb>> palette = ExactPalette(picture, 8);
  ASSERT_TRUE(palette);
  const std::vector<std::uint8_t> file = EncodeBmp(ReduceColours(picture, 8, *palette, false));
  // The bit count lies 14 bytes into the info header, behind the 14 bytes of the file header.
  EXPECT_EQ(PeekU16(file, 28), 8);
  const std::optional<Picture> decoded = DecodeBmp(file);
  ASSERT_TRUE(decoded);
  ExpectSamePixels(*decoded, picture);
}

// The pixel count limits pictures, not their width: 10,000 buttons of 16 x 15 in one strip.
TEST(BmpWriterTest, AStripOfTenThousandButtonsSavesAndLoadsAtEveryDepth) {
  constexpr int kWidth = 10'000 * 16;
  // 160,000 x 15 is 2.4 million pixels, far below the pixel limit although the strip is very wide.
  const Picture strip = AlphaSample(kWidth, 15);
  Picture opaque = strip;
  // A 24-bit file stores no alpha, so the expected picture must have none for the comparison to
  // hold.
  opaque.RemoveAlpha();
  Picture indexed(kWidth, 15, 4);
  indexed.SetColourTable(Sample(4).ColourTable());
  for (int x = 0; x < kWidth; ++x) {
    // Sets one pixel in each column, stepping through the rows and the 16 indices.
    indexed.SetPixelIndex(x, x % 15, x % 16);
  }
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
    const Picture& expected;
  } cases[] = {
      {"32 bits", EncodeBmp32(strip), strip},
      {"24 bits", EncodeBmp(opaque), opaque},
      {"4 bits", EncodeBmp(indexed), indexed},
  };
  for (const auto& c : cases) {
    const std::optional<Picture> decoded = DecodePicture(c.file);
    ASSERT_TRUE(decoded) << c.what;
    EXPECT_TRUE(*decoded == c.expected) << c.what;  // the same rows, table and alpha plane
  }
}

TEST(BmpWriterTest, RefusesPicturesPastThePixelLimit) {
  // One row that is a single pixel too long; at one bit per pixel the picture itself stays small
  // in memory.
  const Picture tooLarge(static_cast<int>(kMaxPicturePixels) + 1, 1, 1);
  // A refused picture yields no bytes at all, never a partial file.
  EXPECT_TRUE(EncodeBmp(tooLarge).empty());
  EXPECT_TRUE(EncodeBmp32(tooLarge).empty());
  EXPECT_TRUE(EncodeBmp(Picture()).empty());
}

class BmpFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's, so tests of this class do not touch each other's
    // files.
    m_folder = std::filesystem::temp_directory_path() /
               ("morvane_bmp_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(m_folder);
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  std::filesystem::path m_folder;
};

TEST_F(BmpFileTest, SavesAndLoadsThroughTheFileSystem) {
  const Picture picture = Sample(4);
  const std::filesystem::path path = m_folder / "strip.png";  // the content decides, not the name
  ASSERT_TRUE(SaveBmp(picture, path));
  const std::optional<Picture> loaded = LoadPicture(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, picture);
}

TEST_F(BmpFileTest, RefusesEmptyPicturesAndUnwritablePaths) {
  EXPECT_FALSE(SaveBmp(Picture(), m_folder / "empty.bmp"));
  EXPECT_FALSE(SaveBmp32(Picture(), m_folder / "empty.bmp"));
  // An empty picture is refused without leaving an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(m_folder / "empty.bmp"));
  // Saving does not create the missing folder; it reports failure.
  EXPECT_FALSE(SaveBmp(Sample(24), m_folder / "missing" / "x.bmp"));
  EXPECT_FALSE(SaveBmp32(Sample(24), m_folder / "missing" / "x.bmp"));
}

TEST_F(BmpFileTest, SavesThirtyTwoBitsThroughTheFileSystem) {
  const Picture picture = AlphaSample(5, 4);
  ASSERT_TRUE(SaveBmp32(picture, m_folder / "strip.bmp"));
  const std::optional<Picture> loaded = LoadPicture(m_folder / "strip.bmp");
  ASSERT_TRUE(loaded);
  ExpectSamePixels(*loaded, picture);
}

// The resource compiler must accept every depth we write.
TEST_F(BmpFileTest, EveryDepthCompilesIntoAResourceScript) {
  // A non-zero status means the tool could not be run, so the test is skipped instead of failing.
  if (std::system("x86_64-w64-mingw32-windres --version > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "x86_64-w64-mingw32-windres is not installed";
  }
  std::ofstream script(m_folder / "strips.rc");
  std::uintmax_t dibBytes = 0;
  for (const int bits : {1, 4, 8, 24, 32}) {
    const std::string name = "strip" + std::to_string(bits) + ".bmp";
    ASSERT_TRUE(bits == 32 ? SaveBmp32(AlphaSample(3, 2), m_folder / name)
                           : SaveBmp(Sample(bits), m_folder / name));
    // A compiled script holds each bitmap without its 14-byte file header, so only the rest is
    // counted.
    dibBytes += std::filesystem::file_size(m_folder / name) - 14;
    script << bits << " BITMAP \"" << name << "\"\n";
  }
  // Closing writes out the buffered lines; windres, a separate process, would otherwise read an
  // incomplete script.
  script.close();
  const std::string command =
      "cd '" + m_folder.string() +
      "' && x86_64-w64-mingw32-windres --preprocessor=cpp -i strips.rc -o strips.res 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The output holds all five bitmaps plus a header for each resource, so it has to be larger than
  // the bitmap data alone.
  EXPECT_GT(std::filesystem::file_size(m_folder / "strips.res"), dibBytes);
}

}  // namespace
}  // namespace morvane::imagekit
