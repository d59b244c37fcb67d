/*
 * Compares NearestColourLookup with a plain search of the whole table. For each of several tables,
 * one lookup answers the same long list of colours and each answer must equal the reference, index
 * for index, so ties count too. The tables bring in ties, padding and crowded entries, and the
 * random colours come from fixed seeds.
 */
#include "imagekit/nearest_colour_lookup.h"

#include <gtest/gtest.h>

#include <random>

namespace morvane::imagekit {
namespace {

// The nearest entry by squared distance, the lowest index among equals: the whole table, always.
int ReferenceNearest(const std::vector<Rgb>& table, Rgb colour) {
  // The start value lies above the largest possible distance, 3 * 255 * 255 = 195,075, so the
  // first entry is always taken; an empty table leaves -1. The strict comparison keeps the earlier
  // of two equals: grey 8 is 192 away from both grey 0 and grey 16 and gets whichever comes first.
  int best = -1;
  int bestDistance = 1 << 30;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int dr = table[i].r - colour.r;
    const int dg = table[i].g - colour.g;
    const int db = table[i].b - colour.b;
    if (dr * dr + dg * dg + db * db < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = dr * dr + dg * dg + db * db;
    }
  }
  return best;
}

Rgb Grey(int level) {
  const auto v = static_cast<std::uint8_t>(level);
  return Rgb{v, v, v};
}

std::vector<Rgb> RandomColours(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> channel(0, 255);
  std::vector<Rgb> colours(count);
  for (Rgb& c : colours) {
    c = Rgb{static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)),
            static_cast<std::uint8_t>(channel(random))};
  }
  return colours;
}

// Adds side cubed colours, 4096 for a side of 16; low + side must not exceed 256, or the channels
// would wrap.
void AddBlock(std::vector<Rgb>& colours, int low, int side) {
  for (int r = low; r < low + side; ++r) {
    for (int g = low; g < low + side; ++g) {
      for (int b = low; b < low + side; ++b) {
        colours.push_back(Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                              static_cast<std::uint8_t>(b)});
      }
    }
  }
}

// Every eleventh level of each channel (so every offset inside the cells), every colour of two
// blocks where the tables below have ties, then random colours: cells are found first from colours
// at all places in them.
std::vector<Rgb> AskedColours() {
  std::vector<Rgb> colours;
  for (int r = 255; r >= 0; r -= 11) {
    for (int g = 0; g < 256; g += 11) {
      for (int b = 255; b >= 0; b -= 11) {
        colours.push_back(Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                              static_cast<std::uint8_t>(b)});
      }
    }
  }
  AddBlock(colours, 0, 16);
  // Levels 92 to 107 take in the crowded entries, whose red and green lie between 96 and 104.
  AddBlock(colours, 92, 16);
  const std::vector<Rgb> random = RandomColours(5000, 7);
  colours.insert(colours.end(), random.begin(), random.end());
  return colours;
}

struct Case {
  const char* name;
  std::vector<Rgb> table;
};

std::vector<Case> Tables() {
  std::vector<Rgb> greys;
  for (int level = 0; level < 256; level += 16) greys.push_back(Grey(level));
  std::vector<Rgb> padded = RandomColours(40, 3);
  // Entries 40 to 255 are all equal, so index 40 has to win among them.
  padded.resize(256);  // as the octree's table is padded with black
  std::vector<Rgb> duplicates = RandomColours(12, 5);
  duplicates.insert(duplicates.begin() + 4, duplicates.begin() + 6, duplicates.begin() + 10);
  std::vector<Rgb> crowded;  // many entries in one cell, a few far away
  // Red rises while green falls, which makes ties inside the group: (96, 96, 100) is 25 away from
  // entries 3 and 4, and 3 has to be returned.
  for (int i = 0; i < 8; ++i) {
    crowded.push_back(
        Rgb{static_cast<std::uint8_t>(96 + i), static_cast<std::uint8_t>(103 - i), 100});
  }
  crowded.insert(crowded.end(), {Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{104, 96, 100}});
  return {{"sixteen greys, many colours halfway between two", greys},
          {"one entry", {Rgb{200, 10, 90}}},
          {"256 random entries", RandomColours(256, 1)},
          {"16 random entries", RandomColours(16, 2)},
          {"40 entries padded with black", padded},
          {"repeated entries", duplicates},
          {"entries crowded into one cell", crowded}};
}

TEST(NearestColourLookup, FindsTheNearestEntryAndTheFirstOfEqualOnes) {
  const std::vector<Rgb> asked = AskedColours();
  for (const Case& c : Tables()) {
    SCOPED_TRACE(c.name);
    NearestColourLookup lookup(c.table);
    int mismatches = 0;
    for (const Rgb colour : asked) {
      const int expected = ReferenceNearest(c.table, colour);
      const int found = lookup.Nearest(colour);
      // Only the first five mismatches of a table are printed, but the count goes on to the check
      // below.
      if (found != expected && ++mismatches <= 5) {
        ADD_FAILURE() << "colour " << int{colour.r} << "," << int{colour.g} << "," << int{colour.b}
                      << ": " << found << " instead of " << expected;
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST(NearestColourLookup, AnEmptyTableHasNoNearestEntry) {
  NearestColourLookup lookup({});
  EXPECT_EQ(lookup.Nearest(Rgb{1, 2, 3}), -1);
}

}  // namespace
}  // namespace morvane::imagekit
