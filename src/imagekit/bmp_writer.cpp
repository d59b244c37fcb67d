/*
 * Builds BMP files in memory and hands them to WriteFileBytes. Both encoders first reject sizes
 * IsAcceptableSize refuses, then let Headers write everything up to the first pixel, then append
 * exactly the number of pixel bytes they announced to it. EncodeBmp appends the picture's own
 * storage, while EncodeBmp32 assembles each pixel from its colour and alpha. An empty vector is
 * the failure signal that the save functions test.
 */
#include "imagekit/bmp_writer.h"

#include "imagekit/file_bytes.h"

namespace morvane::imagekit {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Low byte first, higher bits dropped: 0x1234 goes out as 0x34, 0x12.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Both headers and the colour table; the pixel rows of imageSize bytes are to follow.
std::vector<std::uint8_t> Headers(const Picture& picture, int bits, const std::vector<Rgb>& table,
                                  std::uint32_t imageSize) {
  const auto tableEntries = static_cast<std::uint32_t>(table.size());
  // With a 256-entry table this is 14 + 40 + 4 * 256 = 1078; with no table it is 54.
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * tableEntries;
  std::vector<std::uint8_t> out;
  out.reserve(pixelOffset + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, pixelOffset + imageSize);
  Put32(out, 0);  // reserved
  Put32(out, pixelOffset);
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(picture.Width()));
  // A positive height declares the rows bottom-up, so both encoders must append them in that
  // order.
  Put32(out, static_cast<std::uint32_t>(picture.Height()));
  Put16(out, 1);  // planes
  Put16(out, static_cast<std::uint32_t>(bits));
  Put32(out, 0);  // BI_RGB
  Put32(out, imageSize);
  Put32(out, 0);  // horizontal resolution
  Put32(out, 0);  // vertical resolution
  Put32(out, tableEntries);
  Put32(out, 0);  // all colours important
  for (const Rgb& c : table) {
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  return out;
}

bool IsWritable(const Picture& picture) {
  return IsAcceptableSize(picture.Width(), picture.Height());
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
  if (!IsWritable(picture)) {
    return {};
  }
  std::vector<std::uint8_t> out = Headers(picture, picture.BitsPerPixel(), picture.ColourTable(),
                                          static_cast<std::uint32_t>(picture.Bits().size()));
  // Copied unchanged, so this depends on Picture keeping its rows in the file's order and padding.
  out.insert(out.end(), picture.Bits().begin(), picture.Bits().end());
  return out;
}

std::vector<std::uint8_t> EncodeBmp32(const Picture& picture) {
  if (!IsWritable(picture)) {
    return {};
  }
  const std::size_t pixels = static_cast<std::size_t>(picture.Width()) * picture.Height();
  // Four bytes a pixel always fill whole 32-bit units, so the rows need no padding and the size is
  // simply 4 * pixels.
  std::vector<std::uint8_t> out = Headers(picture, 32, {}, static_cast<std::uint32_t>(4 * pixels));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.PixelColour(x, y);
      out.insert(out.end(), {c.b, c.g, c.r, picture.PixelAlpha(x, y)});
    }
  }
  return out;
}

bool SaveBmp(const Picture& picture, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = EncodeBmp(picture);
  // The emptiness test comes first, so a picture that cannot be encoded leaves an existing file at
  // path untouched.
  return !bytes.empty() && WriteFileBytes(path, bytes);
}

bool SaveBmp32(const Picture& picture, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = EncodeBmp32(picture);
  return !bytes.empty() && WriteFileBytes(path, bytes);
}

}  // namespace morvane::imagekit
