// Feeds arbitrary bytes to the SVG renderer as the loader does: at the document's own size and at
// two cell sizes, checking that a rendering has exactly the size asked for. A few bytes can ask
// for a canvas at the pixel limit, or filters over it, whose cost grows with the canvas and tells
// nothing more about the reading: the own size is drawn only up to an icon's, and long inputs are
// skipped, so that every run stays well within the fuzzer's time limit.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "imagekit/svg_renderer.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;
constexpr int kMaxOwnSide = 256;

void CheckRendering(const std::optional<morvane::imagekit::Picture>& picture, int width,
                    int height) {
  if (!picture) return;
  MORVANE_FUZZ_CHECK(picture->Width() == width && picture->Height() == height);
  MORVANE_FUZZ_CHECK(picture->BitsPerPixel() == 24 && picture->HasAlpha());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane::imagekit;
  if (size > kMaxInput) return 0;
  const ByteSpan svg(data, size);
  if (const std::optional<PixelSize> own = SvgOwnSize(svg);
      own && own->width <= kMaxOwnSide && own->height <= kMaxOwnSide) {
    CheckRendering(DecodeSvg(svg), own->width, own->height);
  }
  CheckRendering(RenderSvg(svg, 16, 15), 16, 15);
  CheckRendering(RenderSvg(svg, 48, 48), 48, 48);
  return 0;
}
