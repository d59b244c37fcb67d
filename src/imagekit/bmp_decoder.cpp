/*
 * Decodes a DIB in two stages: ReadDibInfo checks the header and settles size, masks and table
 * length, then DecodeDibPixels reads the pixels relying on those checks. DecodeBmp adds the file
 * header and works out where table and pixels lie. Depths up to 8 keep their indices and colour
 * table, 24-bit rows are copied as they are, and 16 and 32 bits pass through channel masks into
 * 24-bit colour. Picture row 0 is the bottom row, as in bottom-up files, so top-down files are
 * flipped.
 */
#include "imagekit/bmp_decoder.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "imagekit/bmp_rle.h"

namespace morvane::imagekit {
namespace {

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;
constexpr std::size_t kFileHeaderSize = 14;

bool IsWindowsHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// At least 16 bytes are needed to hold the fields up to the bit count at offset 14. Shorter OS/2
// 2.x headers may end before the compression or colour count, which ReadInfo then takes as zero.
bool IsKnownHeaderSize(std::uint32_t size) {
  return size == 12 || (size >= 16 && size <= 64) || size == 108 || size == 124;
}

bool IsValidCompression(std::uint32_t compression, int bitCount) {
  switch (compression) {
    case kRgb:
      return true;
    case kRle8:
      return bitCount == 8;
    case kRle4:
      return bitCount == 4;
    case kBitFields:
    case kAlphaBitFields:
      return bitCount == 16 || bitCount == 32;
    default:
      return false;
  }
}

// 32-bit pixels without bit fields keep alpha in their fourth byte, as the framework's toolbar
// strips do; a file whose fourth bytes are all zero is opaque (see DecodeBitFields).
std::array<std::uint32_t, 4> DefaultMasks(int bitCount) {
  // Five bits for each colour; the top bit is unused.
  if (bitCount == 16) {
    return {0x7C00, 0x03E0, 0x001F, 0};
  }
  return {0xFF0000, 0x00FF00, 0x0000FF, bitCount == 32 ? 0xFF000000 : 0};
}

// Bit fields follow a BITMAPINFOHEADER; later headers hold them inside.
std::array<std::uint32_t, 4> ReadMasks(ByteSpan dib, std::uint32_t headerSize,
                                       std::uint32_t compression, int bitCount) {
  if (compression != kBitFields && compression != kAlphaBitFields) {
    return DefaultMasks(bitCount);
  }
  // These offsets count from the header's start and suit both layouts: masks right after a 40-byte
  // header and masks inside a longer one.
  std::array<std::uint32_t, 4> masks{PeekU32(dib, 40), PeekU32(dib, 44), PeekU32(dib, 48), 0};
  // With plain bit fields and a 40-byte header, offset 52 already belongs to the colour table or
  // the pixels, so no alpha mask is read there.
  if (compression == kAlphaBitFields || headerSize >= 56) {
    masks[3] = PeekU32(dib, 52);
  }
  if (masks[0] == 0 && masks[1] == 0 && masks[2] == 0) {
    return DefaultMasks(bitCount);
  }
  return masks;
}

// Only masks stored outside the header move the colour table back: three of 4 bytes, or four with
// alpha. Longer headers already count them in their size.
std::size_t MaskBytesAfterHeader(std::uint32_t headerSize, std::uint32_t compression) {
  if (headerSize != 40) {
    return 0;
  }
  if (compression == kBitFields) {
    return 12;
  }
  return compression == kAlphaBitFields ? 16 : 0;
}

// The 12-byte header has unsigned 16-bit sizes, so rows are always bottom-up, and no colour count.
// tableEntries stays 0 until ReadDibInfo fills it in from the depth.
std::optional<DibInfo> ReadCoreInfo(ByteSpan dib) {
  ByteReader reader(dib, 4);
  DibInfo info;
  info.width = reader.U16();
  info.height = reader.U16();
  reader.Skip(2);
  info.bitCount = reader.U16();
  info.tableOffset = 12;
  info.tableEntrySize = 3;
  if (!reader.Ok()) {
    return std::nullopt;
  }
  return info;
}

std::optional<DibInfo> ReadInfo(ByteSpan dib, std::uint32_t headerSize) {
  if (dib.size() < headerSize) {
    return std::nullopt;
  }
  DibInfo info;
  const auto height = static_cast<std::int32_t>(PeekU32(dib, 8));
  info.width = static_cast<std::int32_t>(PeekU32(dib, 4));
  // The absolute value of INT32_MIN does not fit an int, so that height becomes 0 and is left to
  // the size check in ReadDibInfo.
  info.height = height == INT32_MIN ? 0 : std::abs(height);
  info.topDown = height < 0;
  info.bitCount = PeekU16(dib, 14);
  info.compression = headerSize >= 20 ? PeekU32(dib, 16) : kRgb;
  const std::uint32_t used = headerSize >= 36 ? PeekU32(dib, 32) : 0;
  // Capped before the cast, as a huge count could turn negative in an int.
  info.tableEntries = static_cast<int>(std::min<std::uint32_t>(used, 256));
  if (!IsWindowsHeaderSize(headerSize) && info.compression > kRle4) {
    return std::nullopt;  // OS/2 Huffman and RLE24
  }
  info.masks = ReadMasks(dib, headerSize, info.compression, info.bitCount);
  info.tableOffset = headerSize + MaskBytesAfterHeader(headerSize, info.compression);
  return info;
}

// Scales a masked field to 0..255 as the field's full range.
struct Channel {
  // A zero mask gets shift 0, because countr_zero would give 32 and shifting a 32-bit value that
  // far is undefined.
  explicit Channel(std::uint32_t mask)
      : mask(mask),
        shift(mask == 0 ? 0 : std::countr_zero(mask)),
        maximum(mask == 0 ? 0 : mask >> shift) {}

  std::uint8_t Value(std::uint32_t pixel) const {
    if (maximum == 0) {
      return 0;
    }
    const std::uint64_t field = (pixel & mask) >> shift;
    // Adding half the maximum rounds to nearest: a 5-bit field of 16 gives (16 * 255 + 15) / 31 =
    // 132, and 31 gives 255. The product needs 64 bits when the mask is wide.
    return static_cast<std::uint8_t>((field * 255 + maximum / 2) / maximum);
  }

  // The order of these members matters: they are initialised in it, and maximum is computed from
  // shift.
  std::uint32_t mask;
  int shift;
  std::uint32_t maximum;
};

Picture DecodeBitFields(const DibInfo& info, ByteSpan pixels, int stride) {
  const Channel red(info.masks[0]);
  const Channel green(info.masks[1]);
  const Channel blue(info.masks[2]);
  const Channel alpha(info.masks[3]);
  Picture picture(info.width, info.height, 24);
  if (info.masks[3] != 0) {
    picture.EnableAlpha();
  }
  const int bytes = info.bitCount / 8;
  // Stays false as well when there is no alpha mask, so RemoveAlpha is then called on a picture
  // that has no alpha plane.
  bool anyAlpha = false;
  for (int row = 0; row < info.height; ++row) {
    const int y = info.topDown ? info.height - 1 - row : row;
    const std::uint8_t* source = pixels.data() + static_cast<std::size_t>(row) * stride;
    for (int x = 0; x < info.width; ++x, source += bytes) {
      const std::uint32_t value = bytes == 2 ? PeekU16({source, 2}, 0) : PeekU32({source, 4}, 0);
      picture.SetPixelColour(x, y, Rgb{red.Value(value), green.Value(value), blue.Value(value)});
      if (picture.HasAlpha()) {
        picture.AlphaRow(y)[x] = alpha.Value(value);
        anyAlpha = anyAlpha || alpha.Value(value) != 0;
      }
    }
  }
  if (!anyAlpha) {
    picture.RemoveAlpha();  // writers that fill the alpha field with zeros mean opaque
  }
  return picture;
}

std::vector<Rgb> ReadTable(const DibInfo& info, ByteSpan table) {
  // A table cut short by the end of the file or by the pixels gives fewer colours instead of a
  // read past its end.
  const std::size_t entries = std::min<std::size_t>(static_cast<std::size_t>(info.tableEntries),
                                                    table.size() / info.tableEntrySize);
  std::vector<Rgb> colours(entries);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::uint8_t* entry = table.data() + i * info.tableEntrySize;
    // Entries are stored blue, green, red; a fourth byte is ignored.
    colours[i] = Rgb{entry[2], entry[1], entry[0]};
  }
  return colours;
}

}  // namespace

std::optional<DibInfo> ReadDibInfo(ByteSpan dib) {
  const std::uint32_t headerSize = PeekU32(dib, 0);
  if (!IsKnownHeaderSize(headerSize)) {
    return std::nullopt;
  }
  std::optional<DibInfo> info = headerSize == 12 ? ReadCoreInfo(dib) : ReadInfo(dib, headerSize);
  if (!info || !IsAcceptableSize(info->width, info->height)) {
    return std::nullopt;
  }
  const int bits = info->bitCount;
  const bool knownDepth =
      bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  if (!knownDepth || !IsValidCompression(info->compression, bits) ||
      (info->topDown && (info->compression == kRle4 || info->compression == kRle8))) {
    return std::nullopt;
  }
  // Zero means a full table, and a count too large for the depth is treated the same: 200 entries
  // at 4 bits become 16.
  if (bits <= 8 && (info->tableEntries == 0 || info->tableEntries > (1 << bits))) {
    info->tableEntries = 1 << bits;
  }
  // Deeper pixels hold colours, not indices, so a table announced for them is not read.
  if (bits > 8) {
    info->tableEntries = 0;
  }
  return info;
}

std::optional<Picture> DecodeDibPixels(const DibInfo& info, ByteSpan table, ByteSpan pixels) {
  const int depth = info.bitCount <= 8 ? info.bitCount : 24;
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 gives 16
  // bytes.
  const auto stride =
      static_cast<int>((static_cast<std::int64_t>(info.width) * info.bitCount + 31) / 32 * 4);
  const std::size_t lastRow = (static_cast<std::size_t>(info.width) * info.bitCount + 7) / 8;
  const bool compressed = info.compression == kRle4 || info.compression == kRle8;
  // The last row may lack its padding, so 5 by 2 pixels of 24 bits need 16 + 15 = 31 bytes. RLE
  // data has no fixed size and is checked while it is expanded.
  if (!compressed &&
      pixels.size() < static_cast<std::size_t>(stride) * (info.height - 1) + lastRow) {
    return std::nullopt;
  }
  if (info.bitCount == 16 || info.bitCount == 32) {
    return DecodeBitFields(info, pixels, stride);
  }
  Picture picture(info.width, info.height, depth);
  picture.SetColourTable(ReadTable(info, table));
  if (compressed) {
    return ExpandBmpRle(pixels, picture) ? std::optional<Picture>(std::move(picture))
                                         : std::nullopt;
  }
  for (int row = 0; row < info.height; ++row) {
    const int y = info.topDown ? info.height - 1 - row : row;
    // Other rows are copied with their padding, which relies on Picture rows having at least the
    // same stride. The last one stops at its pixel bytes, as the data may end there.
    const std::size_t length = row == info.height - 1 ? lastRow : static_cast<std::size_t>(stride);
    std::memcpy(picture.Row(y), pixels.data() + static_cast<std::size_t>(row) * stride, length);
  }
  return picture;
}

std::optional<Picture> DecodeBmp(ByteSpan file) {
  if (file.size() < kFileHeaderSize || file[0] != 'B' || file[1] != 'M') {
    return std::nullopt;
  }
  const ByteSpan dib = file.subspan(kFileHeaderSize);
  const std::optional<DibInfo> info = ReadDibInfo(dib);
  if (!info || info->tableOffset > dib.size()) {
    return std::nullopt;
  }
  const std::size_t tableStart = kFileHeaderSize + info->tableOffset;
  const std::size_t tableEnd =
      std::min(file.size(),
               tableStart + static_cast<std::size_t>(info->tableEntries) * info->tableEntrySize);
  const std::size_t offset = PeekU32(file, 10);
  // A pixel offset inside the headers or past the end is a lie; the data then follows the table.
  const bool offsetValid = offset >= tableStart && offset < file.size();
  const std::size_t pixelStart = offsetValid ? offset : tableEnd;
  // Pixels that start inside the announced table shorten it: with the table at 54 and 256 entries
  // of 4 bytes, an offset of 118 leaves 64 bytes, or 16 colours. pixelStart is never below
  // tableStart, so the length cannot wrap.
  const ByteSpan table = file.subspan(tableStart, std::min(tableEnd, pixelStart) - tableStart);
  return DecodeDibPixels(*info, table, file.subspan(std::min(pixelStart, file.size())));
}

}  // namespace morvane::imagekit
