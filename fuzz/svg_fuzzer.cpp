// Feeds arbitrary bytes to the SVG renderer as the loader does: at the document's own size and at
// two cell sizes, checking that a rendering has exactly the size asked for. A few bytes can ask
// for a canvas at the pixel limit, or filters over it, whose cost grows with the canvas and tells
// nothing more about the reading: the own size is drawn only up to an icon's, and long inputs are
// skipped, so that every run stays well within the fuzzer's time limit.
//
// librsvg 2.54 (Debian 12's) ends the process on text whose font size is near two million pixels:
// its text layout panics when FreeType cannot make such a font, and the panic cannot cross into
// our code. Inputs that name a font property are left out, so that the target reports other
// faults rather than that known one again and again; text at its default size is still drawn.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "imagekit/svg_renderer.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;
constexpr int kMaxOwnSide = 256;

bool NamesAFont(std::string_view text) {
  constexpr std::string_view kFont = "font";
  return std::search(text.begin(), text.end(), kFont.begin(), kFont.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         }) != text.end();
}

void CheckRendering(const std::optional<morvane::imagekit::Picture>& picture, int width,
                    int height) {
  if (!picture) return;
  MORVANE_FUZZ_CHECK(picture->Width() == width && picture->Height() == height);
  MORVANE_FUZZ_CHECK(picture->BitsPerPixel() == 24 && picture->HasAlpha());
}

}  // namespace

// Fontconfig keeps what a text element makes it load until the process ends and never frees it;
// the amount is bounded by the fonts there are, not by the inputs.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane::imagekit;
  if (size > kMaxInput || NamesAFont(std::string_view(reinterpret_cast<const char*>(data), size))) {
    return 0;
  }
  const ByteSpan svg(data, size);
  if (const std::optional<PixelSize> own = SvgOwnSize(svg);
      own && own->width <= kMaxOwnSide && own->height <= kMaxOwnSide) {
    CheckRendering(DecodeSvg(svg), own->width, own->height);
  }
  CheckRendering(RenderSvg(svg, 16, 15), 16, 15);
  CheckRendering(RenderSvg(svg, 48, 48), 48, 48);
  return 0;
}
