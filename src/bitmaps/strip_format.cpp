#include "bitmaps/strip_format.h"

#include <optional>
#include <string>

#include "base/regular_file.h"
#include "imagekit/bmp_decoder.h"
#include "imagekit/picture_loading.h"

namespace morvane {

namespace {

constexpr std::size_t kBmpFileHeaderSize = 14;

// A BMP's own bit count, read from its header; nothing for other files.
std::optional<int> BmpBitCount(std::span<const std::uint8_t> file) {
  if (file.size() <= kBmpFileHeaderSize || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const auto info = imagekit::ReadDibInfo(file.subspan(kBmpFileHeaderSize));
  if (!info) return std::nullopt;
  return info->bitCount;
}

}  // namespace

StripFormat StripFormatOf(std::span<const std::uint8_t> file) {
  std::optional<int> bits = BmpBitCount(file);
  bool hasAlpha = false;
  if (!bits || *bits == 32) {
    const std::optional<imagekit::Picture> picture = imagekit::DecodePicture(file);
    if (!picture) return {};
    hasAlpha = picture->HasAlpha();
    if (!bits) bits = hasAlpha ? 32 : picture->BitsPerPixel();
  }
  if (*bits <= 4) return {4, false};
  if (*bits <= 8) return {8, false};
  if (*bits < 32) return {24, false};
  return {32, hasAlpha};
}

StripFormat ReadStripFormat(const std::string& path) {
  std::string bytes;
  try {
    if (!ReadRegularFile(path, bytes)) return {};
  } catch (const FileError&) {
    return {};
  }
  return StripFormatOf({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace morvane
