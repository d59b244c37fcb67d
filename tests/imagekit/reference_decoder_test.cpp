// Compares our decoders with ImageMagick's on files ImageMagick writes; skipped when it is not
// installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/durable_file.h"
#include "imagekit/picture_loading.h"

namespace morvane::imagekit {
namespace {

// One file that ImageMagick writes and both decoders then read. The test pastes the strings
// unquoted into shell commands, "convert source writeOptions output" and then "convert 'file[0]'
// readOptions", so an option the shell would interpret has to bring its own quotes.
struct ReferenceCase {
  // Also becomes the test's name, with anything but letters and digits turned into '_'. Two names
  // that differ only in such characters would clash, as GoogleTest wants unique names.
  const char* name;
  bool alpha;  // whether the source has transparent pixels
  const char* writeOptions;
  // The part before the colon forces the format and the rest is the file created in the shared
  // folder: "bmp3:b24.bmp" writes b24.bmp.
  const char* output;  // ImageMagick's format prefix and file name
  // Affects only ImageMagick's reading of the written file, never the writing or our own decoder.
  const char* readOptions;
};

// ImageMagick 6 reports a TGA's origin corner as an orientation instead of applying it.
constexpr const char* kApplyOrigin = "-auto-orient";

// Both decoders read the same written file, so what JPEG or a reduced palette loses in writing
// does not count as a difference. The alpha flag picks the source picture, so a case with false
// checks opaque pixels even where the format could store alpha. In the ico cases the "!" forces
// the exact square size, which the 37 x 23 source does not have.
const ReferenceCase kCases[] = {
    {"bmp 24", false, "-type truecolor", "bmp3:b24.bmp", ""},
    {"bmp 8", false, "-colors 200 -type palette", "bmp3:b8.bmp", ""},
    {"bmp 4", false, "-colors 14 -type palette", "bmp3:b4.bmp", ""},
    {"bmp 1", false, "-monochrome", "bmp3:b1.bmp", ""},
    {"bmp rle8", false, "-colors 200 -type palette -compress rle", "bmp3:r8.bmp", ""},
    {"bmp rle4", false, "-colors 14 -type palette -compress rle", "bmp3:r4.bmp", ""},
    {"bmp 565", false, "-define bmp:subtype=RGB565", "bmp:b565.bmp", ""},
    {"bmp 555", false, "-define bmp:subtype=RGB555", "bmp:b555.bmp", ""},
    {"bmp 32 alpha", true, "-define bmp:subtype=ARGB32", "bmp:b32.bmp", ""},
    {"bmp os2", false, "", "bmp2:os2.bmp", ""},
    {"bmp v5 alpha", true, "", "bmp:v5.bmp", ""},
    {"png palette", false, "", "png8:p8.png", ""},
    {"png palette alpha", true, "-colors 50", "png8:p8a.png", ""},
    {"png grey", false, "-colorspace gray", "png:g8.png", ""},
    {"png grey 16", false, "-colorspace gray -depth 16", "png:g16.png", ""},
    {"png rgb 16", false, "-depth 16", "png:rgb16.png", ""},
    {"png rgba", true, "", "png32:rgba.png", ""},
    {"png grey alpha", true, "-colorspace gray -type grayscalealpha", "png:ga.png", ""},
    {"png interlaced", false, "-interlace PNG", "png:i.png", ""},
    {"gif", false, "", "gif:g.gif", ""},
    {"gif transparent", true, "", "gif:ga.gif", ""},
    {"gif interlaced", false, "-interlace GIF", "gif:gi.gif", ""},
    {"jpeg", false, "-quality 90", "jpeg:j.jpg", ""},
    {"jpeg grey", false, "-colorspace gray", "jpeg:jg.jpg", ""},
    {"jpeg progressive", false, "-interlace JPEG", "jpeg:jp.jpg", ""},
    {"jpeg cmyk", false, "-colorspace cmyk", "jpeg:jc.jpg", ""},
    {"tiff", false, "", "tiff:t.tif", ""},
    {"tiff alpha", true, "", "tiff:ta.tif", ""},
    {"tiff zip", false, "-compress zip", "tiff:tz.tif", ""},
    {"tiff lzw palette", false, "-compress lzw -colors 16", "tiff:tp.tif", ""},
    {"tiff jpeg", false, "-compress jpeg", "tiff:tj.tif", ""},
    {"tiff group4", false, "-monochrome -compress group4", "tiff:t4.tif", ""},
    {"tiff 16", false, "-depth 16", "tiff:t16.tif", ""},
    {"tga", false, "", "tga:t.tga", kApplyOrigin},
    {"tga alpha", true, "", "tga:ta.tga", kApplyOrigin},
    {"tga rle", false, "-compress rle", "tga:tr.tga", kApplyOrigin},
    {"tga rle alpha", true, "-compress rle", "tga:tra.tga", kApplyOrigin},
    {"tga colour map", false, "-colors 100 -type palette", "tga:tc.tga", kApplyOrigin},
    {"tga colour map rle", false, "-colors 100 -type palette -compress rle", "tga:tcr.tga",
     kApplyOrigin},
    {"tga grey", false, "-colorspace gray", "tga:tg.tga", kApplyOrigin},
    {"pcx", false, "", "pcx:x.pcx", ""},
    {"pcx 8", false, "-colors 100 -type palette", "pcx:x8.pcx", ""},
    {"pcx 1", false, "-monochrome", "pcx:x1.pcx", ""},
    {"pcx alpha", true, "", "pcx:xa.pcx", ""},
    {"wbmp", false, "-monochrome", "wbmp:w.wbmp", ""},
    {"ico", true, "-resize 32x32!", "ico:i.ico", ""},
    {"ico 16 colours", false, "-resize 16x16! -colors 16 -type palette", "ico:i4.ico", ""},
    {"jp2", false, "", "jp2:j.jp2", ""},
    {"j2k", false, "", "j2k:j.j2k", ""},
    {"jp2 alpha", true, "", "jp2:ja.jp2", ""},
};

// 37 is no multiple of 2, 4 or 8, so packed rows end within a byte and aligned rows need padding:
// 37 one-bit pixels take 5 bytes with 3 bits to spare, and a 24-bit BMP row of 111 bytes is padded
// to 112.
constexpr int kWidth = 37;
constexpr int kHeight = 23;

// The folder and the two source pictures are made once and shared by all cases through static
// members, and each case adds its own output file to that folder.
class ReferenceDecoderTest : public ::testing::TestWithParam<ReferenceCase> {
 protected:
  static void SetUpTestSuite() {
    // The shell returns a non-zero status when the command is not found, so one call tells whether
    // the cases can run at all.
    s_available = std::system("convert -version > /dev/null 2>&1") == 0;
    // TearDownTestSuite deletes all of s_folder, so this must be the unique folder itself. For a
    // path that ends in a slash, parent_path() only drops the slash.
    s_folder = std::filesystem::path(MakeUniqueTempFolder("morvane_reference_")).parent_path();
    std::filesystem::create_directories(s_folder);
    WriteSource(s_folder / "source.pam", false);
    WriteSource(s_folder / "source_alpha.pam", true);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(s_folder); }

  // A pattern with many colours; the alpha version has transparent and half-transparent areas.
  static void WriteSource(const std::filesystem::path& path, bool alpha) {
    // Binary mode keeps bytes equal to a newline from being translated.
    std::ofstream file(path, std::ios::binary);
    // A PAM file is this text header followed by raw bytes, top row first. The opaque source has
    // the alpha channel too, filled with 255.
    file << "P7\nWIDTH " << kWidth << "\nHEIGHT " << kHeight
         << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // The left ten columns are transparent over the full height. Of the rest, the top five
        // rows are half-transparent: (3, 3) gets 0, (12, 3) gets 128 and (12, 5) gets 255.
        const int a = !alpha ? 255 : x < 10 ? 0 : y < 5 ? 128 : 255;
        // The remainder keeps each value within a byte. The pixel (36, 22), for example, gets red
        // 318 % 256 = 62, green 1538 % 256 = 2 and blue 290 % 256 = 34.
        file << static_cast<char>((x * 7 + y * 3) % 256)
             << static_cast<char>((y * 11 + x * x) % 256) << static_cast<char>((x + y) * 5 % 256)
             << static_cast<char>(a);
      }
    }
  }

  // The cd happens in the shell that std::system starts, so the command can use plain file names
  // while the test's own working directory stays as it was. The result is true only if both the cd
  // and the command succeed.
  static bool Run(const std::string& command) {
    return std::system(("cd '" + s_folder.string() + "' && " + command + " 2>/dev/null").c_str()) ==
           0;
  }

  static inline bool s_available = false;
  static inline std::filesystem::path s_folder;
};

TEST_P(ReferenceDecoderTest, GivesImageMagicksPixels) {
  if (!s_available) {
    GTEST_SKIP() << "ImageMagick is not installed";
  }
  const ReferenceCase& c = GetParam();
  const std::string output = c.output;
  // Without a colon, find() gives npos and npos + 1 wraps to 0, so the whole string would be the
  // file name.
  const std::string file = output.substr(output.find(':') + 1);
  const std::string source = c.alpha ? "source_alpha.pam" : "source.pam";
  ASSERT_TRUE(Run("convert " + source + " " + c.writeOptions + " " + output));
  // "[0]" takes the first image of a file that may hold several, and the quotes stop the shell
  // from reading it as a pattern. The rgba output has no header, just four bytes per pixel at
  // depth 8, top row first.
  ASSERT_TRUE(Run("convert '" + file + "[0]' " + c.readOptions + " -depth 8 rgba:reference.rgba"));
  // Each case overwrites reference.rgba, so it has to be read before another case runs in the same
  // folder.
  std::ifstream stream(s_folder / "reference.rgba", std::ios::binary);
  const std::vector<std::uint8_t> reference{std::istreambuf_iterator<char>(stream), {}};

  const std::optional<Picture> picture = LoadPicture(s_folder / file);
  ASSERT_TRUE(picture);
  // Guards the indexing below. A 37 x 23 picture needs 4 * 851 = 3404 bytes.
  ASSERT_EQ(reference.size(), static_cast<std::size_t>(4 * picture->Width() * picture->Height()));
  // Mismatches are counted, not reported one by one, so a broken decoder gives one message per
  // case.
  int mismatches = 0;
  for (int top = 0; top < picture->Height(); ++top) {
    for (int x = 0; x < picture->Width(); ++x) {
      const std::uint8_t* expected =
          &reference[4 * static_cast<std::size_t>(top * picture->Width() + x)];
      // The reference starts with the top row while Picture counts y from the bottom, so in a
      // picture 23 high the top row 0 is y = 22.
      const int y = picture->Height() - 1 - top;
      const Rgb colour = picture->PixelColour(x, y);
      const int alpha = picture->PixelAlpha(x, y);
      // Decoders may keep different colours under fully transparent pixels. These are skipped only
      // when both sides agree that the pixel is transparent.
      const bool invisible = alpha == 0 && expected[3] == 0;
      // Allows for different rounding: 127 matches 128, but 126 does not. Alpha gets the same
      // tolerance.
      const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
      if (!near(alpha, expected[3]) ||
          (!invisible && (!near(colour.r, expected[0]) || !near(colour.g, expected[1]) ||
                          !near(colour.b, expected[2])))) {
        ++mismatches;
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Formats, ReferenceDecoderTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReferenceCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             // The cast is needed because std::isalnum is undefined for negative
                             // values, which a plain char can hold.
                             ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace morvane::imagekit
