#include "imagekit/wmf_decoder.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "imagekit/png_decoder.h"

namespace morvane::imagekit {
namespace {

constexpr double kPixelsPerInch = 96.0;

struct ApiFree {
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};
using ApiPointer = std::unique_ptr<wmfAPI, ApiFree>;

ApiPointer CreateApi() {
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None ||
      (WMF_GD_GetData(api)->flags & WMF_GD_SUPPORTS_PNG) == 0) {
    wmf_api_destroy(api);
    return nullptr;
  }
  return ApiPointer(api);
}

// libwmf hands out its gd image without a way to free it, so it renders to PNG instead.
int CollectPng(void* context, char* buffer, int length) {
  auto* png = static_cast<std::vector<std::uint8_t>*>(context);
  png->insert(png->end(), buffer, buffer + std::max(length, 0));
  return length;
}

}  // namespace

std::optional<Picture> DecodeWmf(ByteSpan file) {
  const ApiPointer api = CreateApi();
  if (!api) {
    return std::nullopt;
  }
  // libwmf only reads the buffer, though its interface is not const.
  auto* bytes = const_cast<unsigned char*>(file.data());
  wmfD_Rect bounds{};
  unsigned int width = 0;
  unsigned int height = 0;
  if (wmf_mem_open(api.get(), bytes, static_cast<long>(file.size())) != wmf_E_None ||
      wmf_scan(api.get(), 0, &bounds) != wmf_E_None ||
      wmf_display_size(api.get(), &width, &height, kPixelsPerInch, kPixelsPerInch) != wmf_E_None ||
      !IsAcceptableSize(width, height)) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> png;
  wmf_gd_t* device = WMF_GD_GetData(api.get());
  device->type = wmf_gd_png;
  device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
  device->sink.context = &png;
  device->sink.function = CollectPng;
  device->bbox = bounds;
  device->width = width;
  device->height = height;
  if (wmf_play(api.get(), 0, &bounds) != wmf_E_None) {
    return std::nullopt;
  }
  return DecodePng(png);
}

}  // namespace morvane::imagekit
