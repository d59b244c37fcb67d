#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"

namespace morvane::imagekit {

// What a DIB header (OS/2 1.x and 2.x, BITMAPINFOHEADER, V2 to V5) says about its pixels.
struct DibInfo {
  int width = 0;
  int height = 0;  // rows, always positive
  bool topDown = false;
  int bitCount = 0;
  std::uint32_t compression = 0;
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha; zero when not given
  std::size_t tableOffset = 0;           // from the header's start
  int tableEntries = 0;                  // colour table entries the header announces
  int tableEntrySize = 4;                // 3 for OS/2 1.x
};

// Reads the header at the start of dib. Nothing for unknown headers, depths or compressions, or
// sizes past the picture limits.
std::optional<DibInfo> ReadDibInfo(ByteSpan dib);

// Decodes pixels (uncompressed, RLE or bit fields) with the colour table bytes given. 32-bit
// pixels give an alpha plane from their fourth byte (BI_RGB) or the header's alpha mask, with the
// colours as stored; none when every alpha value is zero, which writers use to mean opaque.
std::optional<Picture> DecodeDibPixels(const DibInfo& info, ByteSpan table, ByteSpan pixels);

// A whole .bmp file: BITMAPFILEHEADER and a DIB.
std::optional<Picture> DecodeBmp(ByteSpan file);

}  // namespace morvane::imagekit
