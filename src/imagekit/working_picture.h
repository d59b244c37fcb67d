#pragma once

#include <optional>

#include "imagekit/picture.h"

namespace morvane::imagekit {

// The picture the pixel editor draws on: 24 bits with an alpha plane in which every pixel is
// either opaque (255) or transparent (0, its colour black). Transparency is thus held apart from
// colour: no colour means "transparent", so drawing in any colour never makes a pixel vanish.

// What one pixel of a working picture holds: an opaque colour or transparency.
struct Ink {
  Rgb colour;
  bool transparent = false;

  friend bool operator==(const Ink&, const Ink&) = default;
};

inline constexpr Ink kTransparentInk{Rgb{}, true};
inline constexpr Ink OpaqueInk(Rgb colour) {
  return Ink{colour, false};
}

// A width x height working picture, every pixel transparent.
Picture MakeWorkingPicture(int width, int height);

// Any picture as a working picture: indexed colours looked up, pixels with an alpha below half
// transparent, all others opaque.
Picture ToWorkingPicture(const Picture& picture);

// The ink of a pixel; transparent outside the picture.
Ink InkAt(const Picture& working, int x, int y);

// Lays ink on one pixel; a pixel outside the picture is skipped.
void PaintPixel(Picture& working, int x, int y, Ink ink);

// A colour that no opaque pixel of the picture has, to stand for its transparent pixels in a
// file without alpha: the preferred colour when it is free, else the first free one of the
// usual mask colours, else the lowest free value. Nothing when the picture uses every colour.
std::optional<Rgb> FreeTransparentColour(const Picture& working, Rgb preferred);

// A 24-bit picture without alpha, transparent pixels painted in the given colour.
Picture FlattenWorkingPicture(const Picture& working, Rgb transparentColour);

// A working picture as a file without alpha can hold it, with the colour its transparent pixels
// were given.
struct MaskedPicture {
  Picture picture;
  Rgb transparentColour;
};

// FlattenWorkingPicture with FreeTransparentColour; nothing when no colour is free.
std::optional<MaskedPicture> ToMaskedPicture(const Picture& working, Rgb preferred);

}  // namespace morvane::imagekit
