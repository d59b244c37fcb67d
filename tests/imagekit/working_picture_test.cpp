/*
 * Checks the 24-bit pictures with an alpha plane that serve as working form, and the way back to a
 * picture that marks transparency by a colour. The tests write pictures as rows of letters with
 * '.' for transparent, turn them into a Picture with FromArt and compare results through ToArt.
 * ToWorkingPicture makes each pixel either opaque or transparent. FreeTransparentColour finds a
 * colour that no opaque pixel uses, and ToMaskedPicture paints the transparent pixels with such a
 * colour.
 */
#include "imagekit/working_picture.h"

#include <gtest/gtest.h>

#include "pixel_art.h"

namespace morvane::imagekit {
namespace {

using test::Art;
using test::FromArt;
using test::ToArt;

constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kSilver{192, 192, 192};

TEST(WorkingPictureTest, StartsTransparentWithAnAlphaPlane) {
  const Picture picture = MakeWorkingPicture(3, 2);
  EXPECT_EQ(picture.BitsPerPixel(), 24);
  EXPECT_TRUE(picture.HasAlpha());
  EXPECT_EQ(ToArt(picture), (Art{"...", "..."}));
}

// Alpha is cut at 128, so 127 gives '.' and 128 keeps its blue. The last check passes in a picture
// that already has only opaque and transparent pixels, which must come back unchanged.
TEST(WorkingPictureTest, AnyPictureBecomesOpaqueOrTransparent) {
  Picture indexed(4, 1, 4);
  indexed.SetColourTable({Rgb{}, Rgb{255, 0, 0}, Rgb{0, 0, 255}});
  indexed.SetPixelIndex(1, 0, 1);
  indexed.SetPixelIndex(2, 0, 2);
  indexed.SetPixelIndex(3, 0, 2);
  indexed.SetPixelAlpha(0, 0, 127);  // below half: transparent
  indexed.SetPixelAlpha(3, 0, 128);  // half: opaque
  const Picture working = ToWorkingPicture(indexed);
  EXPECT_EQ(working.BitsPerPixel(), 24);
  EXPECT_EQ(ToArt(working), (Art{".rbb"}));
  EXPECT_EQ(ToArt(ToWorkingPicture(FromArt({"r.", ".k"}))), (Art{"r.", ".k"}));
}

// The picture is 2 x 1, so x = 2 and y = -1 are each one step outside. Code that looks at a
// pixel's neighbours can therefore ask without checking the bounds.
TEST(WorkingPictureTest, InkOutsideThePictureIsTransparent) {
  const Picture picture = FromArt({"rr"});
  EXPECT_EQ(InkAt(picture, 1, 0), OpaqueInk({255, 0, 0}));
  EXPECT_EQ(InkAt(picture, 2, 0), kTransparentInk);
  EXPECT_EQ(InkAt(picture, 0, -1), kTransparentInk);
}

struct FreeColourCase {
  // Used unchanged as the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  Art picture;
  Rgb preferred;
  Rgb chosen;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const FreeColourCase& c, std::ostream* out) {
  *out << c.name;
}

class FreeColour : public ::testing::TestWithParam<FreeColourCase> {};

// The search goes in a fixed order: the preferred colour, then magenta and the other usual mask
// colours, then counting up from the lowest value. In the last case below the first two steps are
// used up and counting ends at 0, 0, 1.
TEST_P(FreeColour, IsNoColourOfAnOpaquePixel) {
  const FreeColourCase& c = GetParam();
  EXPECT_EQ(FreeTransparentColour(FromArt(c.picture), c.preferred), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FreeColour,
    ::testing::Values(
        FreeColourCase{"PreferredWhenFree", {"rk", ".w"}, kSilver, kSilver},
        // Transparent pixels hold black, yet black is free while no opaque pixel is black.
        FreeColourCase{"TransparentPixelsUseNoColour", {"..", ".r"}, Rgb{0, 0, 0}, Rgb{0, 0, 0}},
        FreeColourCase{"MagentaWhenThePreferredIsTaken", {"s.", "kw"}, kSilver, kMagenta},
        FreeColourCase{"TheNextUsualMaskColour", {"sm", "kw"}, kSilver, Rgb{0, 255, 0}},
        FreeColourCase{
            "TheLowestFreeValueAfterTheUsualOnes", {"smg", "ctk"}, kSilver, Rgb{0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Silver is wanted but the top left pixel already has it, so magenta is chosen, and the one
// transparent pixel shows up as 'm'. With the alpha plane gone, transparentColour is the only
// record of which pixels were transparent.
TEST(MaskedPictureTest, PaintsTransparentPixelsInTheFreeColourWithoutAlpha) {
  const std::optional<MaskedPicture> masked = ToMaskedPicture(FromArt({"s.", "kr"}), kSilver);
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->transparentColour, kMagenta);
  const Picture& picture = masked->picture;
  EXPECT_EQ(picture.BitsPerPixel(), 24);
  EXPECT_FALSE(picture.HasAlpha());
  EXPECT_EQ(ToArt(picture), (Art{"sm", "kr"}));
}

}  // namespace
}  // namespace morvane::imagekit
