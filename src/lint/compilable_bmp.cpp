/*
 * Judges a BMP by its header bytes alone and returns either its layout or a phrase saying what
 * rules it out. CheckCompilableBmp tests from the outside in: signature, header size, picture
 * size, depth, then compression, and the first test that fails supplies the text. The order
 * matters, since each later field is read at an offset that the accepted header size vouches for.
 * The helpers only word the problem, and an empty text from CompressionProblem means the
 * compression is accepted.
 */
#include "lint/compilable_bmp.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "imagekit/picture.h"
#include "imagekit/picture_loading.h"

namespace morvane::lint {

namespace {

using imagekit::PeekU16;
using imagekit::PeekU32;
using imagekit::PictureFormat;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kJpeg, kPng };

BmpCheck Problem(std::string text) {
  return {std::nullopt, std::move(text)};
}

// What a file that is no BMP at all holds, when its signature tells.
std::string NoBmp(imagekit::ByteSpan file) {
  // Indexed by the numeric value of PictureFormat, so the order has to follow that enum. An empty
  // entry gives the plain message without a format name.
  static const std::array<const char*, 11> kNames{"BMP", "GIF", "JPEG", "PNG", "TIFF",     "icon",
                                                  "",    "PCX", "",     "WMF", "JPEG 2000"};
  const std::optional<PictureFormat> format = imagekit::DetectFormat(file);
  const char* name = format ? kNames[static_cast<std::size_t>(*format)] : "";
  if (*name == '\0') return "it is no BMP file";
  return std::string("it is no BMP file but ") + name + " data";
}

std::string HeaderProblem(std::uint32_t size) {
  if (size == 12 || size == 64) return "it has an OS/2 bitmap header";
  return "its bitmap header of " + std::to_string(size) +
         " bytes is no BITMAPINFOHEADER, V4 or V5 header";
}

bool IsKnownDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

std::string CompressionProblem(std::uint32_t compression, int bits, bool topDown) {
  switch (compression) {
    case kRgb:
      return "";
    case kRle8:
    case kRle4:
      // The break leaves the switch for the mismatch text at the end: compression 1 with 4 bits
      // gives "its compression 1 does not fit 4 bits per pixel".
      if (bits != (compression == kRle8 ? 8 : 4)) break;
      return topDown ? "it is RLE-compressed but stored top-down" : "";
    case kBitFields:
      if (bits != 16 && bits != 32) break;
      return "";
    case kJpeg:
    case kPng:
      return std::string("it holds ") + (compression == kJpeg ? "JPEG" : "PNG") +
             " data inside the BMP";
    default:
      return "its compression " + std::to_string(compression) + " is unknown";
  }
  return "its compression " + std::to_string(compression) + " does not fit " +
         std::to_string(bits) + " bits per pixel";
}

}  // namespace

BmpCheck CheckCompilableBmp(imagekit::ByteSpan file) {
  if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') return Problem(NoBmp(file));
  // The minimum keeps the offset inside a file shorter than 14 bytes, which then leaves an empty
  // span.
  const imagekit::ByteSpan dib = file.subspan(std::min(file.size(), kFileHeaderSize));
  const std::uint32_t headerSize = PeekU32(dib, 0);
  if (dib.size() < 4) return Problem("its headers are cut short");
  if (headerSize != kInfoHeaderSize && headerSize != 108 && headerSize != 124) {
    return Problem(HeaderProblem(headerSize));
  }
  // The smallest accepted header has 40 bytes, so after this check the fields read below, up to
  // offset 19, lie inside the span.
  if (dib.size() < headerSize) return Problem("its headers are cut short");
  const auto width = static_cast<std::int32_t>(PeekU32(dib, 4));
  const auto height = static_cast<std::int32_t>(PeekU32(dib, 8));
  const int bits = PeekU16(dib, 14);
  // INT32_MIN has no positive counterpart, so it is ruled out before the sign is turned. A
  // negative height marks a top-down file: -32 means 32 rows.
  if (height == INT32_MIN || !imagekit::IsAcceptableSize(width, height < 0 ? -height : height)) {
    return Problem("its size of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels is not usable");
  }
  if (!IsKnownDepth(bits)) {
    return Problem("its depth of " + std::to_string(bits) + " bits per pixel is unknown");
  }
  const std::string compression = CompressionProblem(PeekU32(dib, 16), bits, height < 0);
  if (!compression.empty()) return Problem(compression);
  return {BmpLayout{width, height < 0 ? -height : height, bits}, ""};
}

}  // namespace morvane::lint
