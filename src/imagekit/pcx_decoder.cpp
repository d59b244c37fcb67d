/*
 * Decodes a PCX file into an indexed or 24-bit picture. ReadHeader validates the layout,
 * ReadScanLines expands the whole image into one buffer, and DecodePcx then converts that buffer
 * row by row, turning the top-down rows into Picture's bottom-up order. The row decoders do no
 * bounds checks of their own: they rely on ReadHeader having matched the line length to the width
 * and on ReadScanLines returning exactly the expected number of bytes.
 */
#include "imagekit/pcx_decoder.h"

#include <vector>

namespace morvane::imagekit {
namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kPaletteSize = 768;

struct PcxHeader {
  int bitsPerPlane = 0;
  int planes = 0;
  int width = 0;
  int height = 0;
  int bytesPerLine = 0;
  bool compressed = true;
  ByteSpan headerPalette;  // 16 RGB entries

  // Bits of a colour index once the planes are combined; used for palette and depth where
  // TrueColour() is false.
  int IndexBits() const { return bitsPerPlane * planes; }
  bool TrueColour() const { return bitsPerPlane == 8 && planes >= 3; }
};

bool IsSupportedLayout(int bits, int planes) {
  return (bits == 1 && planes <= 4) || (bits == 8 && planes != 2) ||
         ((bits == 2 || bits == 4) && planes == 1);
}

std::optional<PcxHeader> ReadHeader(ByteSpan file) {
  if (file.size() < kHeaderSize || file[0] != 0x0A || file[1] > 5 || file[2] > 1) {
    return std::nullopt;
  }
  PcxHeader h;
  h.compressed = file[2] == 1;
  h.bitsPerPlane = file[3];
  // The header stores inclusive corners, so 0 to 319 is a width of 320. Reversed corners give zero
  // or less and fail the size check below.
  h.width = PeekU16(file, 8) - PeekU16(file, 4) + 1;
  h.height = PeekU16(file, 10) - PeekU16(file, 6) + 1;
  h.headerPalette = file.subspan(16, 48);
  h.planes = file[65];
  h.bytesPerLine = PeekU16(file, 66);
  // The last condition makes each plane's line long enough for the width: 10 pixels of 1 bit need
  // 10 bits, so at least 2 bytes per line.
  if (h.planes < 1 || !IsSupportedLayout(h.bitsPerPlane, h.planes) ||
      !IsAcceptableSize(h.width, h.height) ||
      static_cast<std::int64_t>(h.bytesPerLine) * 8 <
          static_cast<std::int64_t>(h.width) * h.bitsPerPlane) {
    return std::nullopt;
  }
  return h;
}

// The scan lines, each plane of each row bytesPerLine bytes. Runs may cross lines.
std::optional<std::vector<std::uint8_t>> ReadScanLines(ByteSpan file, const PcxHeader& h) {
  const std::size_t total =
      static_cast<std::size_t>(h.bytesPerLine) * static_cast<std::size_t>(h.planes) * h.height;
  ByteReader reader(file, kHeaderSize);
  if (!h.compressed) {
    const ByteSpan raw = reader.Take(total);
    return reader.Ok() ? std::optional(std::vector<std::uint8_t>(raw.begin(), raw.end()))
                       : std::nullopt;
  }
  // Checked before the reserve, so that a small file cannot claim a huge buffer: 1000 bytes
  // claiming 100000 are refused, as 100000 / 63 is 1587.
  if (total / 63 > file.size()) {
    return std::nullopt;  // a run holds 63 bytes at most
  }
  std::vector<std::uint8_t> lines;
  lines.reserve(total);
  while (lines.size() < total) {
    std::uint8_t value = reader.U8();
    std::size_t count = 1;
    // Two set top bits mark a run whose length is the low six bits: C5 20 stands for five bytes of
    // 20. A byte without them stands for itself.
    if ((value & 0xC0) == 0xC0) {
      count = value & 0x3F;
      value = reader.U8();
    }
    // One test covers both reads. Each pass consumes input, so even runs of length 0 reach the end
    // of the file and stop here.
    if (!reader.Ok()) {
      return std::nullopt;
    }
    // A last run that goes past the expected total is cut, so the buffer never exceeds it.
    lines.insert(lines.end(), std::min(count, total - lines.size()), value);
  }
  return lines;
}

std::vector<Rgb> ReadPalette(ByteSpan bytes) {
  std::vector<Rgb> colours(bytes.size() / 3);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = Rgb{bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
  }
  return colours;
}

std::vector<Rgb> Palette(ByteSpan file, const PcxHeader& h) {
  if (h.IndexBits() == 1) {
    return {Rgb{0, 0, 0}, Rgb{255, 255, 255}};
  }
  if (h.IndexBits() <= 4) {
    return ReadPalette(h.headerPalette);
  }
  // In a file shorter than 769 bytes this subtraction wraps, so the size test must stay ahead of
  // the read of file[marker]. The smallest file that passes has 897 bytes, with the marker at 128,
  // just after the header.
  const std::size_t marker = file.size() - kPaletteSize - 1;
  if (file.size() > kHeaderSize + kPaletteSize && file[marker] == 0x0C) {
    return ReadPalette(file.subspan(marker + 1));
  }
  // Without a palette at the end, 8-bit values are taken as grey levels.
  std::vector<Rgb> grey(256);
  for (std::size_t i = 0; i < grey.size(); ++i) {
    const auto level = static_cast<std::uint8_t>(i);
    grey[i] = Rgb{level, level, level};
  }
  return grey;
}

void DecodeIndexedRow(const std::uint8_t* row, const PcxHeader& h, Picture& picture, int y) {
  for (int x = 0; x < h.width; ++x) {
    int index = 0;
    for (int plane = 0; plane < h.planes; ++plane) {
      // Plane 0 supplies the lowest bits: four 1-bit planes holding 1, 0, 1, 0 at x give index 1 +
      // 4 = 5.
      index |=
          PackedSample(row + plane * h.bytesPerLine, static_cast<std::size_t>(x), h.bitsPerPlane)
          << (plane * h.bitsPerPlane);
    }
    picture.SetPixelIndex(x, y, index);
  }
}

void DecodeTrueColourRow(const std::uint8_t* row, const PcxHeader& h, Picture& picture, int y) {
  const int line = h.bytesPerLine;
  for (int x = 0; x < h.width; ++x) {
    // The planes of a row follow one another, each bytesPerLine long, so one pixel's channels lie
    // a whole line apart.
    picture.SetPixelColour(x, y, Rgb{row[x], row[line + x], row[2 * line + x]});
    // DecodePcx enables alpha only for four planes, so the fourth line exists whenever this is
    // true.
    if (picture.HasAlpha()) {
      picture.AlphaRow(y)[x] = row[3 * line + x];
    }
  }
}

int PictureDepth(const PcxHeader& h) {
  if (h.TrueColour()) {
    return 24;
  }
  // Picture has no 2-bit or 3-bit depth, so such indices are stored in 4 bits.
  return h.IndexBits() == 1 ? 1 : h.IndexBits() <= 4 ? 4 : 8;
}

}  // namespace

std::optional<Picture> DecodePcx(ByteSpan file) {
  const std::optional<PcxHeader> h = ReadHeader(file);
  if (!h) {
    return std::nullopt;
  }
  const std::optional<std::vector<std::uint8_t>> lines = ReadScanLines(file, *h);
  if (!lines) {
    return std::nullopt;
  }
  Picture picture(h->width, h->height, PictureDepth(*h));
  if (h->planes == 4 && h->TrueColour()) {
    picture.EnableAlpha();
  }
  if (picture.IsIndexed()) {
    picture.SetColourTable(Palette(file, *h));
  }
  const std::size_t rowBytes = static_cast<std::size_t>(h->bytesPerLine) * h->planes;
  for (int row = 0; row < h->height; ++row) {
    const std::uint8_t* data = lines->data() + row * rowBytes;
    const int y = h->height - 1 - row;
    if (h->TrueColour()) {
      DecodeTrueColourRow(data, *h, picture, y);
    } else {
      DecodeIndexedRow(data, *h, picture, y);
    }
  }
  return picture;
}

}  // namespace morvane::imagekit
