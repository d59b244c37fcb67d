/*
 * Decodes a WBMP file into a 1-bit picture and tells whether bytes look like one. Both entry
 * points go through ReadHeader, which works out the row size and how many bytes follow the header.
 * They differ in strictness: DecodeWbmp accepts extra bytes after the rows, LooksLikeWbmp wants an
 * exact fit.
 */
#include "imagekit/wbmp_decoder.h"

#include <cstring>

namespace morvane::imagekit {
namespace {

// A multi-byte integer: 7 bits per byte, most significant first, high bit set on all but the
// last byte. Four bytes (28 bits) already pass the pixel limit, so a fifth is refused.
std::optional<int> ReadMultiByte(ByteReader& reader) {
  int value = 0;
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t byte = reader.U8();
    if (!reader.Ok()) {
      return std::nullopt;
    }
    // The bytes 0x81 0x00 give 1, then 1 << 7 | 0 = 128.
    value = value << 7 | (byte & 0x7F);
    if ((byte & 0x80) == 0) {
      return value;
    }
  }
  return std::nullopt;
}

struct WbmpHeader {
  int width = 0;
  int height = 0;
  std::size_t rowBytes = 0;
  std::size_t dataBytes = 0;  // what follows the header
};

std::optional<WbmpHeader> ReadHeader(ByteSpan file) {
  ByteReader reader(file);
  const std::optional<int> type = ReadMultiByte(reader);
  const std::uint8_t fixedHeader = reader.U8();
  // An empty optional also differs from 0, so an unreadable type is refused here too.
  if (type != 0 || fixedHeader != 0) {
    return std::nullopt;
  }
  const std::optional<int> width = ReadMultiByte(reader);
  const std::optional<int> height = ReadMultiByte(reader);
  if (!width || !height || !IsAcceptableSize(*width, *height)) {
    return std::nullopt;
  }
  // Rows are padded to whole bytes: width 9 takes 2.
  return WbmpHeader{*width, *height, static_cast<std::size_t>((*width + 7) / 8),
                    reader.Remaining()};
}

}  // namespace

std::optional<Picture> DecodeWbmp(ByteSpan file) {
  const std::optional<WbmpHeader> header = ReadHeader(file);
  // Counts the whole rows present by division, which avoids multiplying sizes taken from the file.
  if (!header || header->dataBytes / header->rowBytes < static_cast<std::size_t>(header->height)) {
    return std::nullopt;
  }
  Picture picture(header->width, header->height, 1);
  // Index 1 is white as in the file, so rows can be copied without inverting bits.
  picture.SetColourTable({Rgb{0, 0, 0}, Rgb{255, 255, 255}});
  const std::uint8_t* row = file.data() + (file.size() - header->dataBytes);
  // The file stores its top row first, pictures count from the bottom.
  for (int y = header->height - 1; y >= 0; --y, row += header->rowBytes) {
    std::memcpy(picture.Row(y), row, header->rowBytes);
  }
  return picture;
}

bool LooksLikeWbmp(ByteSpan file) {
  const std::optional<WbmpHeader> header = ReadHeader(file);
  return header && header->dataBytes == header->rowBytes * static_cast<std::size_t>(header->height);
}

}  // namespace morvane::imagekit
