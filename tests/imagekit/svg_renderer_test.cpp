/*
 * Checks the SVG renderer from sniffing the text through measuring it to drawing it. Svg wraps
 * attributes and content into a small document and Bytes hands its characters to the functions
 * under test. RenderSvg draws at a size the caller gives, while DecodeSvg uses the size that
 * SvgOwnSize reads from the file, and the limits on each are tested apart. Drawn pixels are
 * compared with stored PNG references or with positions worked out from the geometry, with row 0
 * at the bottom.
 */
#include "imagekit/svg_renderer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "imagekit/png_decoder.h"
#include "imagekit/svg_sniffing.h"

namespace morvane::imagekit {
namespace {

ByteSpan Bytes(const std::string& text) {
  // The span points into the string's own storage, so the string must live as long as the span is
  // read. A temporary lasts to the end of the full expression, which is enough for
  // DecodePng(Bytes(DataFile(name))).
  return ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string Svg(const std::string& attributes, const std::string& content = "") {
  // The result ends in the six characters "</svg>"; the deep nesting case below inserts its
  // elements by counting back from there.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">" + content + "</svg>";
}

std::string DataFile(const std::string& name) {
  // A file that cannot be opened yields an empty string, not an exception, so the failure shows up
  // at the decoding step.
  std::ifstream in(std::filesystem::path(MORVANE_TEST_DATA) / "imagekit" / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text as a gzip stream, as .svgz files hold SVG.
std::string Gzipped(const std::string& text) {
  // Zeroed fields make zlib use its own allocator; they must be set before deflateInit2.
  z_stream stream{};
  // 15 is the largest window, and adding 16 asks for a gzip header and trailer instead of zlib's.
  EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY),
            Z_OK);
  // deflateBound needs the initialised stream. With room for its worst case, a single deflate call
  // with Z_FINISH reaches Z_STREAM_END.
  std::string out(deflateBound(&stream, text.size()) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  // Trims the buffer to the bytes written; the zero padding would otherwise follow the gzip
  // trailer.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// A channel as shown over black: unpremultiplied colours of nearly transparent pixels say little.
int OverBlack(int channel, int alpha) {
  // Adding 127 rounds to the nearest step. At alpha 1 the channels 200 and 255 both give 1, so
  // their difference of 55 does not count.
  return (channel * alpha + 127) / 255;
}

// The references are rsvg-convert's renderings of the same drawing (make_svg_references.sh), its
// place on each page worked out by hand where ours is computed by the fit. They agree exactly
// today; a step a channel is allowed for an edge whose coverage the fit's floating-point sums
// move against the script's decimals. A pixel off place, swapped channels, rows upside down or
// colours left premultiplied are off by far more than that.
TEST(RenderSvgTest, MatchesReferenceRenderingsAtEachSize) {
  constexpr int kTolerance = 1;
  const std::string svg = DataFile("emblem.svg");
  const PixelSize sizes[] = {{16, 15}, {24, 24}, {32, 32}, {48, 48}};
  for (const PixelSize size : sizes) {
    const std::string name =
        "emblem_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    const std::optional<Picture> reference = DecodePng(Bytes(DataFile(name)));
    ASSERT_TRUE(reference) << name;
    const std::optional<Picture> rendered = RenderSvg(Bytes(svg), size.width, size.height);
    ASSERT_TRUE(rendered) << name;
    ASSERT_EQ(rendered->Width(), size.width);
    ASSERT_EQ(rendered->Height(), size.height);
    EXPECT_EQ(rendered->BitsPerPixel(), 24);
    // Collects the largest difference over the whole picture, so a bad rendering gives one report
    // per size and not one per pixel.
    int worst = 0;
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const Rgb got = rendered->PixelColour(x, y);
        const Rgb want = reference->PixelColour(x, y);
        const int a = rendered->PixelAlpha(x, y);
        const int b = reference->PixelAlpha(x, y);
        for (const auto& [mine, theirs] :
             {std::pair{got.r, want.r}, {got.g, want.g}, {got.b, want.b}}) {
          worst = std::max(worst, std::abs(OverBlack(mine, a) - OverBlack(theirs, b)));
        }
        // Alpha needs its own comparison: black gives 0 over black at every opacity, so the
        // channels alone would miss a wrong alpha.
        worst = std::max(worst, std::abs(a - b));
      }
    }
    EXPECT_LE(worst, kTolerance) << name;
  }
}

// Shapes on whole pixels have no soft edges: the expected pixels follow from the geometry.
TEST(RenderSvgTest, DrawsTopRowOnTopAndLeavesTheRestTransparent) {
  const std::string svg = Svg("width=\"4\" height=\"2\"",
                              "<rect width=\"4\" height=\"1\" fill=\"#102030\"/>"
                              "<rect y=\"1\" width=\"2\" height=\"1\" fill=\"#c08040\"/>");
  const std::optional<Picture> picture = DecodeSvg(Bytes(svg));
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 4);
  ASSERT_EQ(picture->Height(), 2);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(picture->PixelColour(x, 1), (Rgb{0x10, 0x20, 0x30})) << x;  // row 1 is shown on top
    EXPECT_EQ(picture->PixelAlpha(x, 1), 255) << x;
    // The second rectangle is only 2 wide, so pixels 2 and 3 of the bottom row stay transparent.
    EXPECT_EQ(picture->PixelAlpha(x, 0), x < 2 ? 255 : 0) << x;
  }
  EXPECT_EQ(picture->PixelColour(1, 0), (Rgb{0xc0, 0x80, 0x40}));
}

TEST(RenderSvgTest, FitsTheDrawingIntoTheSizeKeepingItsAspect) {
  // 2 x 1 into 8 x 8: 8 x 4, rows 2 to 5 from the top; into 2 x 7: 2 x 1, the fourth row.
  const std::string svg = Svg("viewBox=\"0 0 2 1\"", "<rect width=\"2\" height=\"1\"/>");
  // In the 3 x 1 case the height limits the scale to 1, and the drawing covers columns 0.5 to 2.5.
  // Column 1, the one probed, is fully covered, while its neighbours are only half covered.
  const struct {
    int width, height, firstRow, rows;
  } cases[] = {{8, 8, 2, 4}, {2, 7, 3, 1}, {3, 1, 0, 1}};
  for (const auto& c : cases) {
    const std::optional<Picture> picture = RenderSvg(Bytes(svg), c.width, c.height);
    ASSERT_TRUE(picture) << c.width << " x " << c.height;
    for (int row = 0; row < c.height; ++row) {
      const bool drawn = row >= c.firstRow && row < c.firstRow + c.rows;
      // The cases count rows from the top and the picture from the bottom, hence the flip.
      EXPECT_EQ(picture->PixelAlpha(c.width / 2, c.height - 1 - row), drawn ? 255 : 0)
          << c.width << " x " << c.height << ", row " << row << " from the top";
    }
  }
}

TEST(SvgOwnSizeTest, LengthsElseTheViewBoxRoundedUp) {
  // 12pt is 12 / 72 inch, or 16 pixels; 2.2 rounds up to 3. Percentages give no size, so the
  // viewBox supplies it: 7.5 becomes 8, and its origin 5 5 plays no part. With neither there is no
  // size.
  const struct {
    std::string attributes;
    std::optional<PixelSize> size;
  } cases[] = {
      {"width=\"4\" height=\"2\"", PixelSize{4, 2}},
      {"width=\"0.25in\" height=\"12pt\"", PixelSize{24, 16}},  // 96 pixels an inch
      {"width=\"2.2\" height=\"3px\"", PixelSize{3, 3}},
      {"viewBox=\"0 0 30 24\"", PixelSize{30, 24}},
      {"width=\"100%\" height=\"100%\" viewBox=\"5 5 7.5 5\"", PixelSize{8, 5}},
      {"width=\"100%\" height=\"100%\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SvgOwnSize(Bytes(Svg(c.attributes))), c.size) << c.attributes;
  }
}

TEST(DecodeSvgTest, RefusesWhatIsNoSvgTextOrTooLarge) {
  const std::string good = Svg("width=\"4\" height=\"2\"", "<rect width=\"4\" height=\"2\"/>");
  ASSERT_TRUE(DecodeSvg(Bytes(good)));
  std::string deep = good;
  // Both loops insert just before "</svg>", so all opening tags come first and the closing ones
  // follow. The document stays balanced and can be refused for its depth alone.
  for (int i = 0; i < 5000; ++i) deep.insert(deep.size() - 6, "<g>");
  for (int i = 0; i < 5000; ++i) deep.insert(deep.size() - 6, "</g>");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "hello"},
      {"cut short", good.substr(0, good.size() - 10)},
      {"compressed", Gzipped(good)},
      {"another root", "<html><body>" + good + "</body></html>"},
      {"past the pixel limit", Svg("width=\"10000\" height=\"10000\"")},
      {"nested deeper than the parser allows", deep},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodeSvg(Bytes(c.bytes))) << c.what;
  // Index 5 is the 10000 x 10000 case, so the order of the table matters.
  EXPECT_TRUE(RenderSvg(Bytes(cases[5].bytes), 16, 16)) << "a cell's size is ours, not the file's";
}

TEST(RenderSvgTest, RefusesSizesPastTheLimits) {
  const std::string svg = Svg("viewBox=\"0 0 1 1\"");
  // A zero side, a negative side, and 16384 x 16384, which is about 268 million pixels.
  const PixelSize sizes[] = {{0, 16}, {16, -1}, {1 << 14, 1 << 14}};
  for (const PixelSize size : sizes) {
    EXPECT_FALSE(RenderSvg(Bytes(svg), size.width, size.height))
        << size.width << " x " << size.height;
  }
}

TEST(LooksLikeSvgTest, MarkupHoldingAnSvgElement) {
  // A byte order mark, blanks, an XML declaration, comments and a doctype may precede the element,
  // and it may carry a prefix. Plain text before it rules the content out.
  const struct {
    std::string start;
    bool svg;
  } cases[] = {
      {"<svg/>", true},
      {"\xEF\xBB\xBF  \r\n<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<svg>", true},
      {"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"\">\n<svg:svg>", true},
      {"<html><p>no picture</p></html>", false},
      {"drawing: <svg/>", false},
      {"", false},
      {"\x1f\x8b\x08\x00", false},
  };
  for (const auto& c : cases) EXPECT_EQ(LooksLikeSvg(Bytes(c.start)), c.svg) << c.start;
}

}  // namespace
}  // namespace morvane::imagekit
