#include "imagekit/wmf_decoder.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "imagekit/png_decoder.h"
#include "imagekit/wmf_memory.h"

namespace morvane::imagekit {
namespace {

constexpr double kPixelsPerInch = 96.0;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderSize = 22;
constexpr std::size_t kMetaHeaderSize = 18;
// libwmf's own memory: as much as the largest picture at four bytes a pixel. (The canvas it
// draws on is allocated apart, after the size check.)
constexpr std::size_t kMemoryBudget = static_cast<std::size_t>(kMaxPicturePixels) * 4;

// libwmf takes the header's largest record size (in 16-bit words) for a buffer it allocates
// at once; no record can be longer than the metafile that holds it.
// (libwmf's headers define U16 and U32 as macros, so no ByteReader here.)
bool HasPlausibleHeader(ByteSpan file) {
  const std::size_t start = PeekU32(file, 0) == kPlaceableKey ? kPlaceableHeaderSize : 0;
  const ByteSpan metafile = file.subspan(std::min(start, file.size()));
  const int type = PeekU16(metafile, 0);
  const std::uint64_t maxRecordBytes = std::uint64_t{PeekU32(metafile, 12)} * 2;
  return metafile.size() >= kMetaHeaderSize && (type == 1 || type == 2) &&
         PeekU16(metafile, 2) == kMetaHeaderSize / 2 && maxRecordBytes <= metafile.size();
}

struct ApiFree {
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};
using ApiPointer = std::unique_ptr<wmfAPI, ApiFree>;

ApiPointer CreateApi(WmfMemory& memory) {
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  options.context = &memory;
  options.malloc = WmfMemory::Allocate;
  options.realloc = WmfMemory::Reallocate;
  options.free = WmfMemory::Free;
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_ALLOC | WMF_OPT_IGNORE_NONFATAL |
                              WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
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
  if (!HasPlausibleHeader(file)) {
    return std::nullopt;
  }
  WmfMemory memory(kMemoryBudget);
  const ApiPointer api = CreateApi(memory);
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
  // A refused request that libwmf passed over leaves part of the picture undrawn.
  if (wmf_play(api.get(), 0, &bounds) != wmf_E_None || memory.Refused()) {
    return std::nullopt;
  }
  return DecodePng(png);
}

}  // namespace morvane::imagekit
