#include "imagekit/svg_renderer.h"

// Windows has no system codec for SVG and the program brings no renderer there: every SVG is
// refused, and the loader says why.
namespace morvane::imagekit {

std::optional<Picture> RenderSvg(ByteSpan, int, int) {
  return std::nullopt;
}

std::optional<PixelSize> SvgOwnSize(ByteSpan) {
  return std::nullopt;
}

std::optional<Picture> DecodeSvg(ByteSpan) {
  return std::nullopt;
}

std::string_view SvgUnavailableText() {
  return "SVG pictures are not read on Windows";
}

}  // namespace morvane::imagekit
