#include "imagekit/bmp_writer.h"

#include "imagekit/file_bytes.h"

namespace morvane::imagekit {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
  const auto tableEntries = static_cast<std::uint32_t>(picture.ColourTable().size());
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * tableEntries;
  const auto imageSize = static_cast<std::uint32_t>(picture.Bits().size());
  std::vector<std::uint8_t> out;
  out.reserve(pixelOffset + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, pixelOffset + imageSize);
  Put32(out, 0);  // reserved
  Put32(out, pixelOffset);
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(picture.Width()));
  Put32(out, static_cast<std::uint32_t>(picture.Height()));
  Put16(out, 1);  // planes
  Put16(out, static_cast<std::uint32_t>(picture.BitsPerPixel()));
  Put32(out, 0);  // BI_RGB
  Put32(out, imageSize);
  Put32(out, 0);  // horizontal resolution
  Put32(out, 0);  // vertical resolution
  Put32(out, tableEntries);
  Put32(out, 0);  // all colours important
  for (const Rgb& c : picture.ColourTable()) {
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  out.insert(out.end(), picture.Bits().begin(), picture.Bits().end());
  return out;
}

bool SaveBmp(const Picture& picture, const std::filesystem::path& path) {
  if (picture.IsEmpty()) {
    return false;
  }
  return WriteFileBytes(path, EncodeBmp(picture));
}

}  // namespace morvane::imagekit
