/*
 * Creates, reads and paints the pixel editor's working pictures and converts them to and from
 * ordinary ones. InkAt and PaintPixel hold the rules for what counts as transparent and how it is
 * stored, and the conversions go through them. For files without alpha, ToMaskedPicture first
 * looks for a colour no opaque pixel uses and then flattens the picture with it.
 */
#include "imagekit/working_picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace morvane::imagekit {

namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kHalfOpaque = 128;
// The number of 24-bit colours, one more than the largest packed value.
constexpr std::uint32_t kColourCount = 1u << 24;

// Tried in order when the preferred colour is taken: the colours toolbar strips use as masks.
constexpr std::array<Rgb, 5> kUsualMaskColours{Rgb{255, 0, 255}, Rgb{192, 192, 192}, Rgb{0, 255, 0},
                                               Rgb{0, 255, 255}, Rgb{0, 128, 128}};

// Red goes highest, so sorting and the search for the lowest free value order colours by red, then
// green, then blue.
std::uint32_t Packed(Rgb colour) {
  return (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
}

Rgb Unpacked(std::uint32_t value) {
  return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
             static_cast<std::uint8_t>(value)};
}

std::vector<std::uint32_t> SortedOpaqueColours(const Picture& working) {
  std::vector<std::uint32_t> used;
  for (int y = 0; y < working.Height(); ++y) {
    for (int x = 0; x < working.Width(); ++x) {
      const Ink ink = InkAt(working, x, y);
      if (!ink.transparent) used.push_back(Packed(ink.colour));
    }
  }
  // Sorted for the binary search in FreeTransparentColour; LowestMissing also needs the repeats
  // gone, as it expects each value once.
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

// The lowest value missing from a sorted list without repeats.
std::optional<std::uint32_t> LowestMissing(const std::vector<std::uint32_t>& sorted) {
  // Counts up alongside the list until they part: 0, 1, 3 stops at 2. An empty list gives 0, and a
  // list of all colours runs to kColourCount, which is no colour.
  std::uint32_t candidate = 0;
  for (const std::uint32_t value : sorted) {
    if (value != candidate) break;
    ++candidate;
  }
  if (candidate >= kColourCount) return std::nullopt;
  return candidate;
}

}  // namespace

Picture MakeWorkingPicture(int width, int height) {
  Picture working(width, height, 24);
  working.EnableAlpha();
  for (int y = 0; y < height; ++y) std::fill_n(working.AlphaRow(y), width, std::uint8_t{0});
  return working;
}

// Only opaque pixels are painted; the others keep the transparency MakeWorkingPicture gave them.
// An alpha of 128 becomes 255, one of 127 becomes 0.
Picture ToWorkingPicture(const Picture& picture) {
  Picture working = MakeWorkingPicture(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.PixelAlpha(x, y) >= kHalfOpaque) {
        PaintPixel(working, x, y, OpaqueInk(picture.PixelColour(x, y)));
      }
    }
  }
  return working;
}

Ink InkAt(const Picture& working, int x, int y) {
  if (x < 0 || y < 0 || x >= working.Width() || y >= working.Height()) return kTransparentInk;
  if (working.PixelAlpha(x, y) < kHalfOpaque) return kTransparentInk;
  return OpaqueInk(working.PixelColour(x, y));
}

void PaintPixel(Picture& working, int x, int y, Ink ink) {
  if (x < 0 || y < 0 || x >= working.Width() || y >= working.Height()) return;
  // Transparent ink is stored as black whatever colour it carries, so no old colour lingers
  // beneath a transparent pixel.
  working.SetPixelColour(x, y, ink.transparent ? Rgb{} : ink.colour);
  working.SetPixelAlpha(x, y, ink.transparent ? 0 : kOpaque);
}

// The colours are gathered once and each candidate is looked up in the sorted list. Transparent
// pixels are left out of it, so their stored black does not make black count as used.
std::optional<Rgb> FreeTransparentColour(const Picture& working, Rgb preferred) {
  const std::vector<std::uint32_t> used = SortedOpaqueColours(working);
  const auto isFree = [&](Rgb colour) {
    return !std::binary_search(used.begin(), used.end(), Packed(colour));
  };
  if (isFree(preferred)) return preferred;
  for (const Rgb colour : kUsualMaskColours) {
    if (isFree(colour)) return colour;
  }
  const std::optional<std::uint32_t> lowest = LowestMissing(used);
  if (!lowest) return std::nullopt;
  return Unpacked(*lowest);
}

// Does not check that the colour is free: an opaque pixel of the same colour could no longer be
// told from a transparent one, which is why ToMaskedPicture picks the colour first.
Picture FlattenWorkingPicture(const Picture& working, Rgb transparentColour) {
  Picture flat(working.Width(), working.Height(), 24);
  for (int y = 0; y < working.Height(); ++y) {
    for (int x = 0; x < working.Width(); ++x) {
      const Ink ink = InkAt(working, x, y);
      flat.SetPixelColour(x, y, ink.transparent ? transparentColour : ink.colour);
    }
  }
  return flat;
}

std::optional<MaskedPicture> ToMaskedPicture(const Picture& working, Rgb preferred) {
  const std::optional<Rgb> colour = FreeTransparentColour(working, preferred);
  if (!colour) return std::nullopt;
  // The colour is returned with the picture because it may differ from the preferred one.
  return MaskedPicture{FlattenWorkingPicture(working, *colour), *colour};
}

}  // namespace morvane::imagekit
