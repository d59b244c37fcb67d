#pragma once

#include <array>
#include <cstdint>

#include "imagekit/picture.h"

namespace morvane::imagekit {

// A 24-bit copy without alpha. Pixels with alpha (from any source: an alpha channel, a
// transparent palette entry, an icon mask) are blended onto background, so fully transparent
// pixels come out exactly as background. A 24-bit picture with alpha is flattened as well.
Picture ConvertTo24(const Picture& picture, Rgb background);
// The same for a picture the caller no longer needs: a 24-bit one is blended in place.
Picture ConvertTo24(Picture&& picture, Rgb background);

// The colour pixel (x, y) has in ConvertTo24's picture.
Rgb ColourOnBackground(const Picture& picture, int x, int y, Rgb background);

// 8 bits with the 256-step grey ramp; index = (306 r + 601 g + 117 b) >> 10. Alpha is dropped.
Picture ConvertToGrey(const Picture& picture);

// Replaces every red, green and blue value v by table[v]: the pixels of a 24-bit picture, the
// colour table of an indexed one.
void ApplyChannelTable(Picture& picture, const std::array<std::uint8_t, 256>& table);

}  // namespace morvane::imagekit
