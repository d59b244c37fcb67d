#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "imagekit/picture.h"
#include "imagekit/working_picture.h"

namespace morvane::test {

// Small working pictures written as text, one string a row, the top row first as the picture is
// shown: '.' is transparent, letters are colours (see ArtColour).
using Art = std::vector<std::string>;

inline constexpr std::pair<char, imagekit::Rgb> kArtColours[] = {
    {'k', {0, 0, 0}},     {'w', {255, 255, 255}}, {'r', {255, 0, 0}},   {'g', {0, 255, 0}},
    {'b', {0, 0, 255}},   {'y', {255, 255, 0}},   {'m', {255, 0, 255}}, {'s', {192, 192, 192}},
    {'c', {0, 255, 255}}, {'t', {0, 128, 128}},   {'R', {254, 0, 0}},
};

inline imagekit::Ink ArtInk(char letter) {
  for (const auto& [key, colour] : kArtColours) {
    if (key == letter) return imagekit::OpaqueInk(colour);
  }
  return imagekit::kTransparentInk;
}

inline imagekit::Picture FromArt(const Art& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  imagekit::Picture working = imagekit::MakeWorkingPicture(width, height);
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      imagekit::PaintPixel(working, x, height - 1 - row, ArtInk(rows[row][x]));
    }
  }
  return working;
}

// '?' for a colour without a letter, '~' for a pixel neither opaque nor transparent.
inline Art ToArt(const imagekit::Picture& picture) {
  Art rows;
  for (int row = 0; row < picture.Height(); ++row) {
    const int y = picture.Height() - 1 - row;
    std::string text;
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint8_t alpha = picture.PixelAlpha(x, y);
      if (alpha != 0 && alpha != 255) {
        text += '~';
        continue;
      }
      const imagekit::Ink ink = imagekit::InkAt(picture, x, y);
      char letter = ink.transparent ? '.' : '?';
      for (const auto& [key, colour] : kArtColours) {
        if (!ink.transparent && colour == ink.colour) letter = key;
      }
      text += letter;
    }
    rows.push_back(text);
  }
  return rows;
}

}  // namespace morvane::test
