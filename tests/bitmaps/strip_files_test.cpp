/*
 * Encodes one small composed strip into the files written for a toolbar, decodes the bytes again
 * and checks depth, alpha and single pixels. The encoders get the strip in two forms, with its
 * alpha and blended onto the background, and the expected pixels show which form each output was
 * made from.
 */
#include "bitmaps/strip_files.h"

#include <gtest/gtest.h>

#include "imagekit/colour_conversion.h"
#include "imagekit/picture_loading.h"
#include "test_pictures.h"

namespace morvane {
namespace {

using imagekit::Picture;
using imagekit::Rgb;
using test::Grey;

const Rgb kBackground = Grey(192);
constexpr Rgb kRed{255, 0, 0};
// Two levels from the background, so a reduction that merged close greys would show up in the
// 4-bit and 8-bit cases.
constexpr Rgb kNearBackground{194, 194, 194};

// A composed strip: a transparent black pixel, a red one, a grey next to the background and a blue
// one at half alpha.
Picture Composed() {
  Picture strip = test::RowOf({Rgb{}, kRed, kNearBackground, Rgb{0, 0, 255}});
  strip.SetPixelAlpha(0, 0, 0);
  strip.SetPixelAlpha(3, 0, 128);
  return strip;
}

// The composed strip and the same on the background, as Generate hands them to the encoders.
struct Strips {
  Picture composed = Composed();
  // Built from the member above, which therefore has to be declared first: members are initialised
  // in the order of their declaration.
  Picture onBackground = imagekit::ConvertTo24(composed, kBackground);
  StripForFiles Files() const { return {composed, onBackground}; }
};

Picture Decoded(const std::vector<std::uint8_t>& file) {
  const auto picture = imagekit::DecodePicture(file);
  // A file that does not decode becomes an empty picture, so the checks on it fail instead of
  // reading an empty optional.
  return picture ? *picture : Picture();
}

TEST(StripFiles, TheToolbarStripKeepsItsFormat) {
  // Red and green are 192 * 127 / 255, about 96; blue adds 128 to that and gives 224.
  const Rgb halfBlue{96, 96, 224};  // blue at alpha 128 on the background
  struct Case {
    StripFormat format;
    int decodedBits;  // 32-bit files decode as 24 bits and an alpha plane
    bool alpha;
  };
  for (const Case& c :
       {Case{{4, false}, 4, false}, Case{{8, false}, 8, false}, Case{{24, false}, 24, false},
        Case{{32, false}, 24, false}, Case{{32, true}, 24, true}}) {
    // Depth and alpha in one number: 240 is 24 bits without alpha, 321 is 32 bits with it.
    SCOPED_TRACE(c.format.bitsPerPixel * 10 + c.format.hasAlpha);
    // The temporary Strips lives until the end of this whole expression, so its pictures are still
    // there while the encoder runs.
    const Picture written = Decoded(EncodeToolbarStrip(Strips().Files(), c.format, kBackground));
    ASSERT_EQ(written.Width(), 4);
    EXPECT_EQ(written.BitsPerPixel(), c.decodedBits);
    EXPECT_EQ(written.PixelColour(1, 0), kRed);
    EXPECT_EQ(written.PixelColour(2, 0), kNearBackground);
    if (c.alpha) {
      EXPECT_EQ(written.PixelAlpha(0, 0), 0);
      EXPECT_EQ(written.PixelColour(0, 0), Rgb{}) << "the colour under alpha 0 is kept";
      EXPECT_EQ(written.PixelAlpha(3, 0), 128);
      EXPECT_EQ(written.PixelColour(3, 0), (Rgb{0, 0, 255}));
    } else {
      EXPECT_EQ(written.PixelAlpha(0, 0), 255);
      EXPECT_EQ(written.PixelColour(0, 0), kBackground) << "transparent, not black";
      EXPECT_EQ(written.PixelColour(3, 0), halfBlue);
    }
  }
}

TEST(StripFiles, TheTrueColourVariantHasAlphaBesideAStripWithAlpha) {
  const Strips strips;
  const Picture withAlpha = Decoded(EncodeTrueColourStrip(strips.Files(), {32, true}));
  EXPECT_TRUE(withAlpha.HasAlpha());
  EXPECT_EQ(withAlpha.PixelAlpha(0, 0), 0);
  // The strip's alpha decides, not its depth: a 32-bit strip without alpha gets a plain 24-bit
  // variant, just as a 4-bit one does.
  for (const StripFormat format : {StripFormat{4, false}, StripFormat{32, false}}) {
    const Picture plain = Decoded(EncodeTrueColourStrip(strips.Files(), format));
    EXPECT_EQ(plain.BitsPerPixel(), 24);
    EXPECT_FALSE(plain.HasAlpha());
    EXPECT_EQ(plain.PixelColour(0, 0), kBackground);
  }
}

TEST(StripFiles, GreyedAndHotVariantsAreMadeOnTheBackground) {
  const Strips strips;
  const Picture grayed = Decoded(EncodeGrayedStrip(strips.Files()));
  EXPECT_EQ(grayed.BitsPerPixel(), 8);
  EXPECT_EQ(grayed.PixelColour(0, 0), kBackground);
  const Picture hot = Decoded(EncodeHotStrip(strips.Files(), 75));
  EXPECT_EQ(hot.BitsPerPixel(), 24);
  EXPECT_EQ(hot.PixelColour(0, 0), kBackground) << "the hot strip restores its background";
  // Without pixels there is nothing to encode, and the result is no bytes rather than a file with
  // an empty picture.
  const Picture empty;
  EXPECT_TRUE(EncodeToolbarStrip({empty, empty}, {}, kBackground).empty());
}

}  // namespace
}  // namespace morvane
