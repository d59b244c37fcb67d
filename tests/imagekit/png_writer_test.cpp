/*
 * Writes pictures as PNG and reads them back with our own decoder. Sample makes a 5 x 3 picture of
 * any depth whose pixels differ as far as the depth allows, with or without alpha. The tests
 * compare the result in memory and on disk, and check that an empty picture isn't saved.
 */
#include "imagekit/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "imagekit/picture_loading.h"
#include "imagekit/png_decoder.h"

namespace morvane::imagekit {
namespace {

Picture Sample(int bits, bool alpha) {
  Picture picture(5, 3, bits);
  std::vector<Rgb> table;
  // One entry for each index the depth can hold, and none for 24 bits.
  for (int i = 0; i < (bits <= 8 ? 1 << bits : 0); ++i) {
    table.push_back(Rgb{static_cast<std::uint8_t>(i), 7, static_cast<std::uint8_t>(255 - i)});
  }
  picture.SetColourTable(table);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      picture.SetPixelIndex(x, y, x + 5 * y);
      if (bits == 24) {
        picture.SetPixelColour(x, y,
                               Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 1});
      }
      if (alpha) {
        // Alpha runs from 0 in the left column to 160 in the right one.
        picture.SetPixelAlpha(x, y, static_cast<std::uint8_t>(40 * x));
      }
    }
  }
  return picture;
}

TEST(PngWriterTest, ReadsBackTheSamePicture) {
  for (const int bits : {1, 4, 8, 24}) {
    const Picture picture = Sample(bits, false);
    const std::optional<Picture> decoded = DecodePng(EncodePng(picture));
    ASSERT_TRUE(decoded) << bits;
    EXPECT_EQ(*decoded, picture) << bits;
  }
  const Picture withAlpha = Sample(24, true);
  // An empty optional never equals a picture, so a failed decode fails here too.
  EXPECT_EQ(DecodePng(EncodePng(withAlpha)), withAlpha);
}

TEST(PngWriterTest, IndexedPicturesWithAlphaBecomeRgba) {
  const Picture picture = Sample(4, true);
  const std::optional<Picture> decoded = DecodePng(EncodePng(picture));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->BitsPerPixel(), 24);
  // The pixel has index 3 + 5 * 2 = 13, so its colour comes from table entry 13, {13, 7, 242}.
  EXPECT_EQ(decoded->PixelColour(3, 2), picture.PixelColour(3, 2));
  EXPECT_EQ(decoded->PixelAlpha(3, 2), 120);
}

TEST(PngWriterTest, SavesFilesAndRefusesEmptyPictures) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "morvane_png_writer.png";
  ASSERT_TRUE(SavePng(Sample(8, false), path));
  EXPECT_EQ(LoadPicture(path), Sample(8, false));
  // The file has to go first, or the last check couldn't tell whether the refused save had written
  // one.
  std::filesystem::remove(path);
  EXPECT_FALSE(SavePng(Picture(), path));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace morvane::imagekit
