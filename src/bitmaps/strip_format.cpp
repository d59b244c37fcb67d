#include "bitmaps/strip_format.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/regular_file.h"
#include "imagekit/bmp_decoder.h"
#include "imagekit/picture_loading.h"

namespace morvane {

namespace {

constexpr std::size_t kBmpFileHeaderSize = 14;
// The file header and the largest info header: all that the bit count is read from.
constexpr std::size_t kBmpHeadersSize = kBmpFileHeaderSize + 124;

// A BMP's own bit count, read from its header; nothing for other files.
std::optional<int> BmpBitCount(std::span<const std::uint8_t> file) {
  if (file.size() <= kBmpFileHeaderSize || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const auto info = imagekit::ReadDibInfo(file.subspan(kBmpFileHeaderSize));
  if (!info) return std::nullopt;
  return info->bitCount;
}

// The format of a file of the given BMP bit count (none for another format) decoded as picture.
StripFormat FormatOf(std::optional<int> bmpBits, const imagekit::Picture& decoded) {
  const bool hasAlpha = decoded.HasAlpha();
  const int bits = bmpBits.value_or(hasAlpha ? 32 : decoded.BitsPerPixel());
  if (bits <= 4) return {4, false};
  if (bits <= 8) return {8, false};
  if (bits < 32) return {24, false};
  return {32, hasAlpha};
}

}  // namespace

StripFormat StripFormatOf(std::span<const std::uint8_t> file) {
  const std::optional<int> bits = BmpBitCount(file);
  if (bits && *bits != 32) return FormatOf(bits, imagekit::Picture());
  const std::optional<imagekit::Picture> picture = imagekit::DecodePicture(file);
  if (!picture) return {};
  return FormatOf(bits, *picture);
}

StripFormat StripFormatOf(std::span<const std::uint8_t> headers, const imagekit::Picture& decoded) {
  return FormatOf(BmpBitCount(headers), decoded);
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

StripFormat ReadStripFormat(const std::string& path, const imagekit::Picture& decoded) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::vector<std::uint8_t> headers(kBmpHeadersSize);
  in.read(reinterpret_cast<char*>(headers.data()), static_cast<std::streamsize>(headers.size()));
  headers.resize(static_cast<std::size_t>(in.gcount()));
  return StripFormatOf(headers, decoded);
}

}  // namespace morvane
