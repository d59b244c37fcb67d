/*
 * Turns pictures into other colour forms: flattened to 24 bits over a background, reduced to grey,
 * or remapped through a table. Flattening a whole picture and asking for one flattened pixel go
 * through the same blending step, so both give the same colour. The flattening that takes over its
 * argument reuses the rows of a 24-bit picture, reading each pixel before overwriting it.
 */
#include "imagekit/colour_conversion.h"

#include <utility>

namespace morvane::imagekit {
namespace {

// Adding 127 rounds to the nearest value: 201 over 0 at alpha 128 gives (25728 + 127) / 255 = 101,
// where plain division gives 100. Inputs in 0..255 keep the result there, so the cast loses
// nothing.
std::uint8_t Blend(int value, int behind, int alpha) {
  return static_cast<std::uint8_t>((value * alpha + behind * (255 - alpha) + 127) / 255);
}

// Blend gives the colour itself at 255 and the background at 0: the common cases skip it.
Rgb Flatten(Rgb colour, Rgb background, int alpha) {
  if (alpha == 255) return colour;
  if (alpha == 0) return background;
  return Rgb{Blend(colour.r, background.r, alpha), Blend(colour.g, background.g, alpha),
             Blend(colour.b, background.b, alpha)};
}

// Every pixel of picture blended onto background into target, a 24-bit picture of its size, which
// may be picture itself: each pixel is read before it is written.
void FlattenInto(const Picture& picture, Picture& target, Rgb background) {
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* row = target.Row(y);
    const std::uint8_t* source = picture.Row(y);
    const std::uint8_t* alpha = picture.HasAlpha() ? picture.AlphaRow(y) : nullptr;
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb colour =
          picture.IsIndexed() ? picture.PixelColour(x, y) : Picture::RowColour(source, x);
      Picture::SetRowColour(row, x, Flatten(colour, background, alpha ? alpha[x] : 255));
    }
  }
}

}  // namespace

Picture ConvertTo24(const Picture& picture, Rgb background) {
  if (!picture.IsIndexed() && !picture.HasAlpha()) {
    return picture;
  }
  Picture result(picture.Width(), picture.Height(), 24);
  FlattenInto(picture, result, background);
  return result;
}

Picture ConvertTo24(Picture&& picture, Rgb background) {
  if (picture.IsIndexed()) {
    return ConvertTo24(std::as_const(picture), background);
  }
  if (picture.HasAlpha()) {
    // Blending still reads the alpha plane, so the plane may be removed only afterwards.
    FlattenInto(picture, picture, background);
    picture.RemoveAlpha();
  }
  return std::move(picture);
}

Rgb ColourOnBackground(const Picture& picture, int x, int y, Rgb background) {
  return Flatten(picture.PixelColour(x, y), background, picture.PixelAlpha(x, y));
}

Picture ConvertToGrey(const Picture& picture) {
  Picture result(picture.Width(), picture.Height(), 8);
  std::vector<Rgb> ramp(256);
  for (int i = 0; i < 256; ++i) {
    const auto level = static_cast<std::uint8_t>(i);
    ramp[static_cast<std::size_t>(i)] = Rgb{level, level, level};
  }
  result.SetColourTable(ramp);
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* row = result.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.PixelColour(x, y);
      // The weights add up to 1024, so white stays 255; pure red gives 78030 >> 10 = 76.
      row[x] = static_cast<std::uint8_t>((306 * c.r + 601 * c.g + 117 * c.b) >> 10);
    }
  }
  return result;
}

void ApplyChannelTable(Picture& picture, const std::array<std::uint8_t, 256>& table) {
  if (picture.IsIndexed()) {
    std::vector<Rgb> colours = picture.ColourTable();
    for (Rgb& c : colours) {
      c = Rgb{table[c.r], table[c.g], table[c.b]};
    }
    picture.SetColourTable(colours);
    return;
  }
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* row = picture.Row(y);
    // The same table serves all three channels, so the order of the bytes does not matter. The
    // bound covers the pixels' own bytes and nothing after them in the row.
    for (int i = 0; i < 3 * picture.Width(); ++i) {
      row[i] = table[row[i]];
    }
  }
}

}  // namespace morvane::imagekit
