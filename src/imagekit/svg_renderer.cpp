#include "imagekit/svg_renderer.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <new>

#include "imagekit/svg_sniffing.h"

namespace morvane::imagekit {
namespace {

constexpr double kPixelsPerInch = 96.0;

struct ObjectFree {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Handle = std::unique_ptr<RsvgHandle, ObjectFree>;
using Surface = std::unique_ptr<cairo_surface_t, ObjectFree>;
using Context = std::unique_ptr<cairo_t, ObjectFree>;

// Loaded from memory with no base file, librsvg loads no file the document refers to; its
// parser keeps its limits on depth and size.
Handle Parse(ByteSpan data) {
  if (!LooksLikeSvg(data)) return nullptr;
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(data.data(), data.size(), &error));
  if (error) g_error_free(error);
  if (handle) rsvg_handle_set_dpi(handle.get(), kPixelsPerInch);
  return handle;
}

// The document's own width and height in pixels: its lengths where both are lengths, else its
// viewBox's size.
std::optional<RsvgRectangle> OwnExtent(RsvgHandle* handle) {
  RsvgRectangle extent{};
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &extent.width, &extent.height)) {
    return extent;
  }
  gboolean hasViewBox = FALSE;
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                       &extent);
  if (!hasViewBox) return std::nullopt;
  return RsvgRectangle{0, 0, extent.width, extent.height};
}

std::optional<PixelSize> WholePixels(const RsvgRectangle& extent) {
  const double width = std::ceil(extent.width);
  const double height = std::ceil(extent.height);
  // Compared as doubles first: a huge or invalid length would not convert to int.
  if (!(width >= 1 && height >= 1 && width * height <= static_cast<double>(kMaxPicturePixels))) {
    return std::nullopt;
  }
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// The document scaled to fit width x height with its aspect kept, centred; a document without a
// size of its own fills the whole.
RsvgRectangle FittedViewport(RsvgHandle* handle, int width, int height) {
  const std::optional<RsvgRectangle> extent = OwnExtent(handle);
  if (!extent || !(extent->width > 0 && extent->height > 0)) {
    return RsvgRectangle{0, 0, static_cast<double>(width), static_cast<double>(height)};
  }
  const double scale = std::min(width / extent->width, height / extent->height);
  const double fittedWidth = extent->width * scale;
  const double fittedHeight = extent->height * scale;
  return RsvgRectangle{(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth,
                       fittedHeight};
}

// Cairo's pixels are premultiplied ARGB words, top row first.
Picture FromSurface(cairo_surface_t* surface, int width, int height) {
  Picture picture(width, height, 24);
  picture.EnableAlpha();
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < height; ++row) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{stride} * row);
    const int y = height - 1 - row;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t word = words[x];
      const unsigned alpha = word >> 24;
      const auto channel = [&](int shift) {
        const unsigned value = (word >> shift) & 0xFF;
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha);
      };
      picture.SetPixelColour(x, y, Rgb{channel(16), channel(8), channel(0)});
      picture.AlphaRow(y)[x] = static_cast<std::uint8_t>(alpha);
    }
  }
  return picture;
}

// librsvg 2.54 ends the process on text whose font size is near two million pixels (a panic in
// its text layout that cannot be caught here); see fuzz/svg_fuzzer.cpp.
std::optional<Picture> Render(RsvgHandle* handle, int width, int height,
                              const RsvgRectangle& viewport) {
  if (!IsAcceptableSize(width, height)) return std::nullopt;
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // A context on a surface that could not be made carries the surface's failure.
  const Context context(cairo_create(surface.get()));
  const cairo_status_t status = cairo_status(context.get());
  if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
  if (status != CAIRO_STATUS_SUCCESS) return std::nullopt;  // a side past cairo's limit
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle, context.get(), &viewport, &error);
  if (error) g_error_free(error);
  if (!drawn) return std::nullopt;
  cairo_surface_flush(surface.get());
  return FromSurface(surface.get(), width, height);
}

}  // namespace

std::optional<Picture> RenderSvg(ByteSpan data, int width, int height) {
  const Handle handle = Parse(data);
  if (!handle) return std::nullopt;
  return Render(handle.get(), width, height, FittedViewport(handle.get(), width, height));
}

std::optional<PixelSize> SvgOwnSize(ByteSpan data) {
  const Handle handle = Parse(data);
  if (!handle) return std::nullopt;
  const std::optional<RsvgRectangle> extent = OwnExtent(handle.get());
  if (!extent) return std::nullopt;
  return WholePixels(*extent);
}

std::optional<Picture> DecodeSvg(ByteSpan data) {
  const Handle handle = Parse(data);
  if (!handle) return std::nullopt;
  const std::optional<RsvgRectangle> extent = OwnExtent(handle.get());
  const std::optional<PixelSize> size = extent ? WholePixels(*extent) : std::nullopt;
  if (!size) return std::nullopt;
  // At its own scale from the top left: a fraction of a pixel rounded up stays blank.
  return Render(handle.get(), size->width, size->height, *extent);
}

std::string_view SvgUnavailableText() {
  return {};
}

}  // namespace morvane::imagekit
