#include "imagekit/colour_reduction.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "imagekit/colour_conversion.h"
#include "imagekit/nearest_colour_lookup.h"

namespace morvane::imagekit {
namespace {

// Working colours of the source, changed by diffusion before they are mapped.
using Channels = std::array<int, 3>;

// The working colours of the row being mapped and of the row above it, the only one its errors
// reach: two rows whatever the picture's height.
class DiffusionBand {
 public:
  explicit DiffusionBand(const Picture& source)
      : m_source(source),
        m_current(static_cast<std::size_t>(source.Width())),
        m_above(static_cast<std::size_t>(source.Width())) {
    Load(m_current, 0);
    Load(m_above, 1);
  }

  // Row y is the current row or the one above it.
  Channels& At(int x, int y) {
    return (y == m_y ? m_current : m_above)[static_cast<std::size_t>(x)];
  }

  // Adds error * weight / 16 (truncated toward zero) to (x, y), clamped; skips outside points.
  void Spread(int x, int y, const Channels& error, int weight) {
    if (x < 0 || x >= m_source.Width() || y >= m_source.Height()) {
      return;
    }
    Channels& target = At(x, y);
    for (std::size_t c = 0; c < 3; ++c) {
      target[c] = std::clamp(target[c] + error[c] * weight / 16, 0, 255);
    }
  }

  // The row above becomes the current one.
  void Advance() {
    std::swap(m_current, m_above);
    ++m_y;
    Load(m_above, m_y + 1);
  }

 private:
  // A 24-bit source as it is, any other as ConvertTo24 onto black makes it.
  void Load(std::vector<Channels>& row, int y) const {
    if (y >= m_source.Height()) {
      return;
    }
    const bool trueColour = m_source.BitsPerPixel() == 24;
    const std::uint8_t* pixels = m_source.Row(y);
    for (int x = 0; x < m_source.Width(); ++x) {
      const Rgb c =
          trueColour ? Picture::RowColour(pixels, x) : ColourOnBackground(m_source, x, y, Rgb{});
      row[static_cast<std::size_t>(x)] = Channels{c.r, c.g, c.b};
    }
  }

  const Picture& m_source;
  int m_y = 0;
  std::vector<Channels> m_current;
  std::vector<Channels> m_above;
};

// Red sits in the highest bits, so comparing keys as numbers sorts by red, then green, then blue.
// FromKey undoes the packing.
std::uint32_t Key(Rgb c) {
  return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

Rgb FromKey(std::uint32_t key) {
  return Rgb{static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
             static_cast<std::uint8_t>(key)};
}

// Adds key to the sorted set unless it is there; false once the set holds more than limit.
bool Insert(std::vector<std::uint32_t>& keys, std::uint32_t key, std::size_t limit) {
  // lower_bound finds either the key itself or the place where it belongs, so the vector stays
  // sorted and free of duplicates.
  const auto at = std::lower_bound(keys.begin(), keys.end(), key);
  if (at == keys.end() || *at != key) {
    keys.insert(at, key);
  }
  return keys.size() <= limit;
}

Rgb ToRgb(const Channels& c) {
  return Rgb{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
             static_cast<std::uint8_t>(c[2])};
}

}  // namespace

int NearestColourIndex(const std::vector<Rgb>& table, Rgb colour) {
  int best = -1;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int dr = table[i].r - colour.r;
    const int dg = table[i].g - colour.g;
    const int db = table[i].b - colour.b;
    // At most 3 * 255 * 255 = 195075, well within an int.
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
      if (distance == 0) {
        break;
      }
    }
  }
  return best;
}

Picture ReduceColours(const Picture& picture, int bits, const std::vector<Rgb>& table, bool diffuse,
                      std::optional<Rgb> skipped) {
  if ((bits != 4 && bits != 8) || table.empty()) {
    throw std::invalid_argument("colour reduction needs 4 or 8 bits and a table");
  }
  const std::vector<Rgb> searched(
      table.begin(),
      table.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t{1} << bits,
                                               static_cast<std::ptrdiff_t>(table.size())));
  Picture result(picture.Width(), picture.Height(), bits);
  result.SetColourTable(searched);
  DiffusionBand band(picture);
  NearestColourLookup lookup(searched);
  for (int y = 0; y < picture.Height(); band.Advance(), ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (skipped && picture.PixelColour(x, y) == *skipped) continue;
      const Channels source = band.At(x, y);
      const int index = lookup.Nearest(ToRgb(source));
      result.SetPixelIndex(x, y, index);
      if (!diffuse) {
        continue;
      }
      const Rgb chosen = searched[static_cast<std::size_t>(index)];
      const Channels error{source[0] - chosen.r, source[1] - chosen.g, source[2] - chosen.b};
      band.Spread(x + 1, y, error, 7);
      band.Spread(x - 1, y + 1, error, 2);
      band.Spread(x, y + 1, error, 4);
      band.Spread(x + 1, y + 1, error, 1);
    }
  }
  return result;
}

std::optional<std::vector<Rgb>> ExactPalette(const Picture& picture, int bits,
                                             std::optional<Rgb> reserved) {
  if (bits < 1 || bits > 8) {
    throw std::invalid_argument("an exact palette needs 1 to 8 bits");
  }
  const std::size_t limit = std::size_t{1} << bits;
  std::vector<std::uint32_t> keys;
  if (reserved) {
    // Goes in before any pixel and so counts toward the limit: with 4 bits and a reserved colour,
    // 15 other colours still fit.
    keys.push_back(Key(*reserved));
  }
  for (int y = 0; y < picture.Height(); ++y) {
    std::optional<std::uint32_t> previous;  // runs of one colour are the common case
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint32_t key = Key(picture.PixelColour(x, y));
      // previous is empty at the start of a row, which compares unequal to any key, so the first
      // pixel is always inserted.
      if (key != previous && !Insert(keys, key, limit)) {
        return std::nullopt;
      }
      previous = key;
    }
  }
  std::vector<Rgb> table;
  table.reserve(keys.size());
  for (const std::uint32_t key : keys) {
    table.push_back(FromKey(key));
  }
  return table;
}

}  // namespace morvane::imagekit
