#pragma once

#include <optional>
#include <vector>

#include "imagekit/picture.h"

namespace morvane::imagekit {

// Index of the table entry nearest to colour: smallest sum of squared differences of red, green
// and blue; the first of equal entries wins and an exact match ends the search. -1 for an empty
// table.
int NearestColourIndex(const std::vector<Rgb>& table, Rgb colour);

// An indexed picture of bits (4 or 8) per pixel with the given table (padded with black to 16 or
// 256 entries; only the given entries are searched). Pixels are mapped rows from the bottom up,
// left to right, to NearestColourIndex. With diffusion the error of each pixel (source minus
// chosen entry, per channel) is added to unmapped neighbours of the source: error * 7 / 16 to the
// next pixel of the row, error * 2 / 16, * 4 / 16 and * 1 / 16 to columns x - 1, x and x + 1 of
// the row above, each share truncated toward zero and the result clamped to 0..255. Pixels of the
// skipped colour, when given, are left at entry 0 for the caller, and their errors neither spread
// nor are taken. A source of another depth than 24 is taken as ConvertTo24 onto black. Throws
// std::invalid_argument for other bit counts or an empty table.
Picture ReduceColours(const Picture& picture, int bits, const std::vector<Rgb>& table, bool diffuse,
                      std::optional<Rgb> skipped = std::nullopt);

// Every distinct colour of the picture (alpha aside) and the reserved colour, if given, sorted
// by red, then green, then blue: a table that ReduceColours without diffusion maps exactly.
// Nothing when they are more than 2^bits (bits 1 to 8). Throws std::invalid_argument for other
// bit counts.
std::optional<std::vector<Rgb>> ExactPalette(const Picture& picture, int bits,
                                             std::optional<Rgb> reserved = std::nullopt);

}  // namespace morvane::imagekit
