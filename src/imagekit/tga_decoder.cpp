/*
 * Decodes a TGA file held in memory into a 24-bit picture, with an alpha plane when the file
 * carries usable alpha. ReadHeader fills a TgaHeader and refuses unsupported combinations, so the
 * later steps can rely on its bit counts. DecodeTga then walks the file in stored order with one
 * reader: identification field, colour map, pixel data. ReadPixels unpacks everything to plain
 * pixel bytes first, and PixelColour turns them into colours as DecodeTga places them by the
 * header's origin flags.
 */
#include "imagekit/tga_decoder.h"

#include <algorithm>
#include <vector>

namespace morvane::imagekit {
namespace {

constexpr std::size_t kHeaderSize = 18;

// The header's fields as stored, with accessors that split the packed ones. The accessors check
// nothing themselves; IsValid has to pass first.
struct TgaHeader {
  int idLength = 0;
  int mapType = 0;
  int imageType = 0;
  int mapFirst = 0;
  int mapLength = 0;
  int mapEntryBits = 0;
  int width = 0;
  int height = 0;
  int pixelBits = 0;
  int descriptor = 0;

  // The low three bits of the type give the kind and bit 3 marks run-length packing: type 10 is 8
  // + 2, run-length true colour.
  bool ColourMapped() const { return (imageType & 7) == 1; }
  bool Grey() const { return (imageType & 7) == 3; }
  bool RunLength() const { return (imageType & 8) != 0; }
  int AlphaBits() const { return descriptor & 0x0F; }
  bool TopDown() const { return (descriptor & 0x20) != 0; }
  bool RightToLeft() const { return (descriptor & 0x10) != 0; }
  // Rounds up to whole bytes, so 15-bit pixels take (15 + 7) / 8 = 2 bytes.
  int PixelBytes() const { return (pixelBits + 7) / 8; }
  int MapEntryBytes() const { return (mapEntryBits + 7) / 8; }
};

bool IsTrueColourBits(int bits) {
  return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

bool IsValid(const TgaHeader& h) {
  const int kind = h.imageType & 7;
  // The mask 0x0B leaves only bits 0, 1 and 3, so with kind 0 refused the accepted types are 1, 2,
  // 3, 9, 10 and 11.
  if ((h.imageType & ~0x0B) != 0 || kind == 0 || h.mapType > 1 ||
      !IsAcceptableSize(h.width, h.height)) {
    return false;
  }
  // Checked for every file with a map, even a true-colour one, because DecodeTga reads the map in
  // any case to reach the pixels behind it.
  if (h.mapType == 1 && !IsTrueColourBits(h.mapEntryBits)) {
    return false;
  }
  if (kind == 1) {
    return h.mapType == 1 && h.pixelBits == 8;
  }
  return kind == 2 ? IsTrueColourBits(h.pixelBits) : h.pixelBits == 8;
}

// The fields must be read in this order, as each read moves the reader on; together they cover the
// kHeaderSize bytes that DecodeTga skips. One Ok test at the end covers a file that is too short.
std::optional<TgaHeader> ReadHeader(ByteSpan file) {
  ByteReader reader(file);
  TgaHeader h;
  h.idLength = reader.U8();
  h.mapType = reader.U8();
  h.imageType = reader.U8();
  h.mapFirst = reader.U16();
  h.mapLength = reader.U16();
  h.mapEntryBits = reader.U8();
  reader.Skip(4);  // origin
  h.width = reader.U16();
  h.height = reader.U16();
  h.pixelBits = reader.U8();
  h.descriptor = reader.U8();
  if (!reader.Ok() || !IsValid(h)) {
    return std::nullopt;
  }
  return h;
}

struct Colour {
  Rgb rgb;
  std::uint8_t alpha = 255;
};

// 15 and 16 bits: x RRRRR GGGGG BBBBB, little-endian; fields scaled to 0..255.
std::uint8_t Scale5(int value) {
  // Adding 15, half of 31 rounded down, rounds to nearest: 31 gives 7920 / 31 = 255 and 16 gives
  // 4095 / 31 = 132.
  return static_cast<std::uint8_t>((value * 255 + 15) / 31);
}

// Reads 2, 3 or 4 bytes at p according to bits, so the caller must have that many. Longer pixels
// are stored blue first; only 32 bits supply an alpha, and the top bit of a 16-bit value is
// ignored.
Colour ReadColour(const std::uint8_t* p, int bits) {
  if (bits <= 16) {
    const int value = p[0] | p[1] << 8;
    return Colour{Rgb{Scale5(value >> 10 & 31), Scale5(value >> 5 & 31), Scale5(value & 31)}};
  }
  return Colour{Rgb{p[2], p[1], p[0]}, bits == 32 ? p[3] : std::uint8_t{255}};
}

// The pixel bytes in file order, expanding run-length packets (which may cross rows).
std::optional<std::vector<std::uint8_t>> ReadPixels(ByteReader& reader, const TgaHeader& h) {
  const auto pixelBytes = static_cast<std::size_t>(h.PixelBytes());
  const std::size_t total = static_cast<std::size_t>(h.width) * h.height * pixelBytes;
  if (!h.RunLength()) {
    const ByteSpan raw = reader.Take(total);
    return reader.Ok() ? std::optional(std::vector<std::uint8_t>(raw.begin(), raw.end()))
                       : std::nullopt;
  }
  std::vector<std::uint8_t> pixels;
  // A packet takes at least one byte and yields at most 128 pixels, so the remaining bytes bound
  // the reservation: a tiny file that claims a huge size does not reserve all of it up front.
  pixels.reserve(std::min(total, reader.Remaining() * 128 * pixelBytes));
  while (pixels.size() < total) {
    const std::uint8_t packet = reader.U8();
    // The low seven bits hold the count less one: 0x82 repeats one pixel 3 times, 0x02 is followed
    // by 3 separate pixels. The count is cut to the pixels still missing, so a last packet that
    // runs over cannot push the result past total.
    const std::size_t count =
        std::min<std::size_t>((packet & 0x7F) + 1, (total - pixels.size()) / pixelBytes);
    const bool repeated = (packet & 0x80) != 0;
    const ByteSpan data = reader.Take(repeated ? pixelBytes : count * pixelBytes);
    if (!reader.Ok()) {
      return std::nullopt;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const ByteSpan one = repeated ? data : data.subspan(i * pixelBytes, pixelBytes);
      pixels.insert(pixels.end(), one.begin(), one.end());
    }
  }
  return pixels;
}

// Entries are added only while the reader is good, so the map may come out short; DecodeTga tests
// the reader afterwards and drops such a file.
std::vector<Colour> ReadColourMap(ByteReader& reader, const TgaHeader& h) {
  std::vector<Colour> map;
  for (int i = 0; i < h.mapLength; ++i) {
    const ByteSpan entry = reader.Take(static_cast<std::size_t>(h.MapEntryBytes()));
    if (reader.Ok()) {
      map.push_back(ReadColour(entry.data(), h.mapEntryBits));
    }
  }
  return map;
}

// The colour of one pixel's bytes; a colour-mapped index outside the map is black.
Colour PixelColour(const std::uint8_t* p, const TgaHeader& h, const std::vector<Colour>& map) {
  if (h.ColourMapped()) {
    // The map's first entry stands for index mapFirst: with mapFirst 16, the pixel byte 18 picks
    // entry 2.
    const int entry = p[0] - h.mapFirst;
    return entry >= 0 && entry < static_cast<int>(map.size()) ? map[static_cast<std::size_t>(entry)]
                                                              : Colour{};
  }
  if (h.Grey()) {
    return Colour{Rgb{p[0], p[0], p[0]}};
  }
  return ReadColour(p, h.pixelBits);
}

}  // namespace

std::optional<Picture> DecodeTga(ByteSpan file) {
  const std::optional<TgaHeader> h = ReadHeader(file);
  if (!h) {
    return std::nullopt;
  }
  ByteReader reader(file, kHeaderSize);
  reader.Skip(static_cast<std::size_t>(h->idLength));
  // The map lies before the pixels, so it has to be read first even when the pixels don't use it.
  const std::vector<Colour> map =
      h->mapType == 1 ? ReadColourMap(reader, *h) : std::vector<Colour>{};
  const std::optional<std::vector<std::uint8_t>> pixels = ReadPixels(reader, *h);
  if (!reader.Ok() || !pixels) {
    return std::nullopt;
  }
  Picture picture(h->width, h->height, 24);
  // The descriptor must declare alpha bits and the colours must come from 32-bit values, in the
  // pixels or in the map. Otherwise a fourth byte is ignored and the picture stays without alpha.
  const bool alpha =
      h->AlphaBits() > 0 && (h->pixelBits == 32 || (h->ColourMapped() && h->mapEntryBits == 32));
  if (alpha) {
    picture.EnableAlpha();
  }
  const std::uint8_t* p = pixels->data();
  for (int row = 0; row < h->height; ++row) {
    // Picture rows count from the bottom, so the first row of a top-down file of height 3 goes to
    // y = 2.
    const int y = h->TopDown() ? h->height - 1 - row : row;
    for (int column = 0; column < h->width; ++column, p += h->PixelBytes()) {
      const int x = h->RightToLeft() ? h->width - 1 - column : column;
      const Colour colour = PixelColour(p, *h, map);
      picture.SetPixelColour(x, y, colour.rgb);
      if (alpha) {
        picture.AlphaRow(y)[x] = colour.alpha;
      }
    }
  }
  return picture;
}

// Requires at least one byte beyond the header, and leaves map and pixels unread, so DecodeTga can
// still refuse a file that passes here.
bool LooksLikeTga(ByteSpan file) {
  return file.size() > kHeaderSize && ReadHeader(file).has_value();
}

}  // namespace morvane::imagekit
