#include "imagekit/bmp_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "byte_builder.h"
#include "imagekit/bmp_decoder.h"
#include "imagekit/picture_loading.h"

namespace morvane::imagekit {
namespace {

using testing::ByteBuilder;

// A 3 x 2 picture with distinct pixels and a distinct table at every depth.
Picture Sample(int bits) {
  Picture picture(3, 2, bits);
  std::vector<Rgb> table;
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
  const int offset = 14 + 40 + 4 * c.tableEntries;
  const int imageSize = 2 * c.stride;
  ByteBuilder header;
  header.U8({'B', 'M'}).U32(offset + imageSize).U32(0).U32(offset);
  header.U32(40).U32(3).U32(2).U16(1).U16(c.bits).U32(0).U32(imageSize).U32(0).U32(0);
  header.U32(c.tableEntries).U32(0);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(offset + imageSize));
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 54), header.Bytes());
  for (int i = 0; i < c.tableEntries; ++i) {
    const Rgb entry = picture.ColourTable()[static_cast<std::size_t>(i)];
    const std::vector<std::uint8_t> expected{entry.b, entry.g, entry.r, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 54 + 4 * i, bytes.begin() + 58 + 4 * i),
              expected);
  }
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

class BmpFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  EXPECT_FALSE(std::filesystem::exists(m_folder / "empty.bmp"));
  EXPECT_FALSE(SaveBmp(Sample(24), m_folder / "missing" / "x.bmp"));
}

// The resource compiler must accept every depth we write.
TEST_F(BmpFileTest, EveryDepthCompilesIntoAResourceScript) {
  if (std::system("x86_64-w64-mingw32-windres --version > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "x86_64-w64-mingw32-windres is not installed";
  }
  std::ofstream script(m_folder / "strips.rc");
  std::uintmax_t dibBytes = 0;
  for (const int bits : {1, 4, 8, 24}) {
    const std::string name = "strip" + std::to_string(bits) + ".bmp";
    ASSERT_TRUE(SaveBmp(Sample(bits), m_folder / name));
    dibBytes += std::filesystem::file_size(m_folder / name) - 14;
    script << bits << " BITMAP \"" << name << "\"\n";
  }
  script.close();
  const std::string command =
      "cd '" + m_folder.string() +
      "' && x86_64-w64-mingw32-windres --preprocessor=cpp -i strips.rc -o strips.res 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_GT(std::filesystem::file_size(m_folder / "strips.res"), dibBytes);
}

}  // namespace
}  // namespace morvane::imagekit
