/*
 * Picks the best image in an icon or cursor file and decodes it. Candidates walks the directory
 * and has Describe read each image's own header, without decoding pixels. DecodeIco then takes the
 * largest one and passes it to the PNG decoder or to DecodeIconDib, which splits the data into
 * colour table, colour rows and AND mask. If the chosen image fails to decode, no other is tried.
 */
#include "imagekit/ico_decoder.h"

#include <algorithm>
#include <vector>

#include "imagekit/bmp_decoder.h"
#include "imagekit/png_decoder.h"

namespace morvane::imagekit {
namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;

// Size and depth as the entry's own data states them; the directory's fields are often wrong.
struct Candidate {
  // A view into the caller's file, so a candidate must not outlive those bytes.
  ByteSpan data;
  std::int64_t pixels = 0;
  int bits = 0;
};

std::optional<Candidate> Describe(ByteSpan data) {
  if (HasPngSignature(data)) {
    // IHDR: width and height big-endian at 16 and 20, bit depth and colour type at 24 and 25.
    if (data.size() < 26) {
      return std::nullopt;
    }
    const auto be = [&](std::size_t at) {
      // The top byte is widened to 64 bits first, so a value with its highest bit set stays
      // positive.
      return std::int64_t{data[at]} << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
    };
    if (!IsAcceptableSize(be(16), be(20))) {
      return std::nullopt;
    }
    // Samples per pixel by PNG colour type: type 6 at depth 8 makes 4 * 8 = 32 bits. Undefined
    // types count 0 and so lose to others of equal size.
    static constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    const int channels = data[25] < 7 ? kChannels[data[25]] : 0;
    return Candidate{data, be(16) * be(20), data[24] * channels};
  }
  const std::optional<DibInfo> info = ReadDibInfo(data);
  if (!info) {
    return std::nullopt;
  }
  // The stored height covers colour and mask rows together: 32 by 64 describes a 32 by 32 icon.
  return Candidate{data, std::int64_t{info->width} * (info->height / 2), info->bitCount};
}

std::vector<Candidate> Candidates(ByteSpan file) {
  const int count = PeekU16(file, 4);
  std::vector<Candidate> candidates;
  for (int i = 0; i < count; ++i) {
    const std::size_t entry = kHeaderSize + static_cast<std::size_t>(i) * kEntrySize;
    const std::size_t size = PeekU32(file, entry + 8);
    const std::size_t offset = PeekU32(file, entry + 12);
    // Checking after the peeks is fine, since they return 0 past the end. Bad entries are skipped
    // and the rest still count.
    if (entry + kEntrySize > file.size() || offset >= file.size()) {
      continue;
    }
    if (std::optional<Candidate> c =
            Describe(file.subspan(offset, std::min(size, file.size() - offset)))) {
      candidates.push_back(*c);
    }
  }
  return candidates;
}

// Pixels whose AND-mask bit is set are transparent. False when the mask is cut short.
bool ApplyAndMask(ByteSpan mask, Picture& picture) {
  // One bit a pixel, padded to 4 bytes: width 48 gives 79 / 32 * 4 = 8.
  const std::size_t stride = (static_cast<std::size_t>(picture.Width()) + 31) / 32 * 4;
  if (mask.size() / stride < static_cast<std::size_t>(picture.Height())) {
    return false;
  }
  picture.EnableAlpha();
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = mask.data() + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < picture.Width(); ++x) {
      // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
      const bool transparent = (row[x / 8] >> (7 - x % 8) & 1) != 0;
      picture.AlphaRow(y)[x] = transparent ? 0 : 255;
    }
  }
  return true;
}

std::optional<Picture> DecodeIconDib(ByteSpan data) {
  std::optional<DibInfo> info = ReadDibInfo(data);
  // A height of at least 2 leaves one row or more after halving, and the offset test keeps the
  // subtraction below from wrapping.
  if (!info || info->height < 2 || info->topDown || info->tableOffset > data.size()) {
    return std::nullopt;
  }
  info->height /= 2;  // the colour rows, then as many mask rows
  if (info->bitCount == 32) {
    // Marks the top byte of each 32-bit pixel as alpha for DecodeDibPixels; the AND mask is used
    // only if the picture comes back without alpha.
    info->masks[3] = 0xFF000000;
  }
  const std::size_t tableBytes =
      std::min(data.size() - info->tableOffset,
               static_cast<std::size_t>(info->tableEntries) * info->tableEntrySize);
  const ByteSpan table = data.subspan(info->tableOffset, tableBytes);
  const ByteSpan pixels = data.subspan(info->tableOffset + tableBytes);
  std::optional<Picture> picture = DecodeDibPixels(*info, table, pixels);
  if (picture && !picture->HasAlpha()) {
    // Colour rows are padded to 4 bytes too: 10 pixels at 24 bits take 271 / 32 * 4 = 32 bytes.
    // The mask starts right after them.
    const std::size_t colourBytes =
        static_cast<std::size_t>((std::int64_t{info->width} * info->bitCount + 31) / 32 * 4) *
        info->height;
    // The min keeps the offset in range when the data is short; the mask is then empty and the
    // icon is refused.
    if (!ApplyAndMask(pixels.subspan(std::min(colourBytes, pixels.size())), *picture)) {
      return std::nullopt;
    }
  }
  return picture;
}

}  // namespace

std::optional<Picture> DecodeIco(ByteSpan file) {
  const int type = PeekU16(file, 2);
  if (file.size() < kHeaderSize || PeekU16(file, 0) != 0 || (type != 1 && type != 2)) {
    return std::nullopt;
  }
  const std::vector<Candidate> candidates = Candidates(file);
  const auto best = std::max_element(
      candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Area decides first and depth only breaks ties; among full equals max_element keeps the
        // first in the directory.
        return a.pixels != b.pixels ? a.pixels < b.pixels : a.bits < b.bits;
      });
  if (best == candidates.end()) {
    return std::nullopt;
  }
  return HasPngSignature(best->data) ? DecodePng(best->data) : DecodeIconDib(best->data);
}

}  // namespace morvane::imagekit
