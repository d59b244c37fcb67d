/*
 * Checks that pictures are recognised and decoded by their content, with a format hint or a file
 * name having no power to make a readable file fail. SmallPng and SmallTga build tiny files in
 * memory, which go through DetectFormat and DecodePicture and then, written to a temporary folder,
 * through the functions that take a path. An optional cell size is passed along too and matters to
 * SVG drawings alone.
 */
#include "imagekit/picture_loading.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>

#include "byte_builder.h"
#include "png_encoder.h"

namespace morvane::imagekit {
namespace {

using testing::ByteBuilder;

std::vector<std::uint8_t> SmallPng() {
  // One row of two RGB pixels, (1, 2, 3) and (4, 5, 6), without palette, transparency or
  // interlacing.
  return testing::EncodePng({2, 1, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6}}, {}, {}, false});
}

// A 24-bit TGA whose header starts 00 00 02 00, like a cursor directory.
std::vector<std::uint8_t> SmallTga() {
  ByteBuilder b;
  // An 18-byte header: type 2 for uncompressed colour, then width 2, height 1 and 24 bits a pixel.
  b.U8({0, 0, 2}).U16(0).U16(0).U8({0}).U16(0).U16(0).U16(2).U16(1).U8({24, 0});
  return b.U8({1, 2, 3, 4, 5, 6}).Bytes();
}

TEST(DetectFormatTest, RecognisesSignatures) {
  const struct {
    std::vector<std::uint8_t> start;
    PictureFormat format;
  } cases[] = {
      {{0x89, 'P', 'N', 'G', 13, 10, 26, 10}, PictureFormat::Png},
      {{'G', 'I', 'F', '8', '9', 'a'}, PictureFormat::Gif},
      {{0xFF, 0xD8, 0xFF, 0xE0}, PictureFormat::Jpeg},
      {{'B', 'M', 0, 0}, PictureFormat::Bmp},
      {{'I', 'I', 42, 0}, PictureFormat::Tiff},
      {{'M', 'M', 0, 42}, PictureFormat::Tiff},
      {{0, 0, 1, 0, 1, 0}, PictureFormat::Ico},
      {{0, 0, 0, 12, 'j', 'P', ' ', ' ', 13, 10}, PictureFormat::Jpeg2000},
      {{0xFF, 0x4F, 0xFF, 0x51}, PictureFormat::Jpeg2000},
      {{0xD7, 0xCD, 0xC6, 0x9A}, PictureFormat::Wmf},
      {{0x0A, 5, 1, 8}, PictureFormat::Pcx},
      {{0, 0, 8, 1, 0xFF}, PictureFormat::Wbmp},
      {{' ', '<', 's', 'v', 'g', '/', '>'}, PictureFormat::Svg},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DetectFormat(c.start), c.format) << static_cast<int>(c.format);
  }
  EXPECT_EQ(DetectFormat(SmallTga()), PictureFormat::Ico);  // the first guess; decoding moves on
  // Without a matching signature the result is empty, not a default format.
  EXPECT_FALSE(DetectFormat(std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}));
}

TEST(DecodePictureTest, FindsTheFormatFromTheContent) {
  const std::optional<Picture> png = DecodePicture(SmallPng());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->PixelColour(1, 0), (Rgb{4, 5, 6}));
  const std::optional<Picture> tga = DecodePicture(SmallTga());
  ASSERT_TRUE(tga);
  // TGA stores blue, green, red, so the bytes 1, 2, 3 read back as red 3, green 2, blue 1.
  EXPECT_EQ(tga->PixelColour(0, 0), (Rgb{3, 2, 1}));
}

TEST(DecodePictureTest, AWrongHintFallsBackToTheContent) {
  const std::optional<Picture> png = DecodePicture(SmallPng(), PictureFormat::Gif);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Width(), 2);
  EXPECT_TRUE(DecodePicture(SmallTga(), PictureFormat::Tga));
}

// A cell's size is what an SVG is drawn at; a raster picture stays at its own.
TEST(DecodePictureTest, RendersAnSvgAtTheCellsSize) {
  const std::string text =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"3\"><rect width=\"6\" "
      "height=\"3\" fill=\"#204080\"/></svg>";
  const std::vector<std::uint8_t> svg(text.begin(), text.end());
  // Without a cell the SVG keeps its own 6 x 3; with one it takes exactly the cell's size, even
  // when the aspect differs. The PNG stays 2 x 1 in a 16 x 15 cell.
  const struct {
    std::vector<std::uint8_t> file;
    std::optional<PixelSize> cell;
    PixelSize size;
  } cases[] = {
      {svg, std::nullopt, {6, 3}},
      {svg, PixelSize{16, 15}, {16, 15}},
      {svg, PixelSize{2, 2}, {2, 2}},
      {SmallPng(), PixelSize{16, 15}, {2, 1}},
  };
  for (const auto& c : cases) {
    const std::optional<Picture> picture = DecodePicture(c.file, std::nullopt, c.cell);
    ASSERT_TRUE(picture);
    EXPECT_EQ((PixelSize{picture->Width(), picture->Height()}), c.size)
        << (c.cell ? c.cell->width : 0);
  }
  // The scale is 16 / 6, so the 3 rows become 8 and fill rows 4 to 11: row 8 is drawn and row 3 is
  // not.
  const std::optional<Picture> cell = DecodePicture(svg, PictureFormat::Svg, PixelSize{16, 16});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->PixelColour(8, 8), (Rgb{0x20, 0x40, 0x80}));
  EXPECT_EQ(cell->PixelAlpha(8, 3), 0) << "below the drawing, fitted 16 x 8 and centred";
}

TEST(DecodePictureTest, FailsOnWhatNoDecoderReads) {
  EXPECT_FALSE(DecodePicture({}));
  // A hint cannot rescue these bytes: they start "BB", not the "BM" of a bitmap.
  EXPECT_FALSE(DecodePicture(std::vector<std::uint8_t>(100, 0x42), PictureFormat::Bmp));
  const std::vector<std::uint8_t> png = SmallPng();
  // The cut takes the 12-byte IEND chunk and the four bytes before it.
  EXPECT_FALSE(DecodePicture({png.begin(), png.end() - 16}));
}

TEST(LoadPictureTest, ReadsFilesAndFailsOnMissingOnes) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "morvane_load_test";
  // Succeeds when the folder already exists, for instance after a run that an ASSERT ended before
  // the removal below.
  std::filesystem::create_directories(folder);
  const std::vector<std::uint8_t> png = SmallPng();
  // PNG bytes under a .gif name. The temporary stream closes at the end of the statement, so the
  // file is complete before it is loaded.
  std::ofstream(folder / "picture.gif", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  EXPECT_TRUE(LoadPicture(folder / "picture.gif", PictureFormat::Gif));
  EXPECT_FALSE(LoadPicture(folder / "absent.png"));
  EXPECT_FALSE(LoadPicture(folder));
  // Only a 1 x 1 viewBox and no lengths, so the 24 x 22 checked below can come only from the cell.
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"/>";
  std::ofstream(folder / "picture.svg", std::ios::binary) << svg;
  const PictureLoad load = TryLoadPicture(folder / "picture.svg", std::nullopt, PixelSize{24, 22});
  ASSERT_TRUE(load.picture);
  EXPECT_EQ(load.picture->Width(), 24);
  EXPECT_EQ(load.picture->Height(), 22);
  EXPECT_EQ(DetectFileFormat(folder / "picture.svg"), PictureFormat::Svg);
  EXPECT_EQ(DetectFileFormat(folder / "picture.gif"), PictureFormat::Png);
  EXPECT_FALSE(DetectFileFormat(folder / "absent.png"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace morvane::imagekit
