/*
 * Checks the table of picture file types and the chooser filter string built from it. Entries
 * splits the filter back into pairs, which are then compared with the table entry by entry.
 */
#include "imagekit/picture_file_types.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace morvane::imagekit {
namespace {

TEST(PictureFileTypes, OfferEveryFormatTheLoaderReadsOnce) {
  const auto& types = PictureFileTypes();
  // Svg must stay the last enumerator, since the expected table size is its value plus one.
  const int last = static_cast<int>(PictureFormat::Svg);
  ASSERT_EQ(types.size(), static_cast<std::size_t>(last + 1));
  for (int format = 0; format <= last; ++format) {
    // Position equals enum value, so no format can be missing or listed twice.
    EXPECT_EQ(static_cast<int>(types[format].format), format);
    EXPECT_FALSE(types[format].patterns.empty()) << types[format].description;
  }
}

// The filter as a chooser reads it: description and patterns, pair by pair.
std::vector<std::pair<std::string, std::string>> Entries(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t bar = filter.find('|'); bar != std::string::npos;
       start = bar + 1, bar = filter.find('|', start)) {
    parts.push_back(filter.substr(start, bar - start));
  }
  std::vector<std::pair<std::string, std::string>> entries;
  // Stops at an empty description: "A|*.a|B|*.b||" gives the parts A, *.a, B, *.b and "", hence
  // two entries. Text after the last bar is never collected.
  for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
    entries.emplace_back(parts[i], parts[i + 1]);
  }
  return entries;
}

TEST(PictureFileFilter, AllPicturesFirstThenEachFormatThenAllFiles) {
  const auto entries = Entries(PictureFileFilter());
  const auto& types = PictureFileTypes();
  ASSERT_EQ(entries.size(), types.size() + 2);
  EXPECT_EQ(entries.front().first, "All pictures");
  EXPECT_EQ(entries.back(), (std::pair<std::string, std::string>{"All Files", "*.*"}));
  // Semicolons at both ends let a search for ";*.tif;" match a whole pattern, not the start of
  // "*.tiff".
  const std::string all = ";" + entries.front().second + ";";
  for (std::size_t i = 0; i < types.size(); ++i) {
    EXPECT_EQ(entries[i + 1].first, types[i].description);
    for (const std::string& pattern : types[i].patterns) {
      EXPECT_NE(entries[i + 1].second.find(pattern), std::string::npos) << pattern;
      EXPECT_NE(all.find(";" + pattern + ";"), std::string::npos) << pattern;
    }
  }
  for (const char* usual : {"*.png", "*.jpeg", "*.jpg", "*.tif", "*.ico", "*.jp2", "*.svg"}) {
    EXPECT_NE(all.find(std::string(";") + usual + ";"), std::string::npos) << usual;
  }
}

}  // namespace
}  // namespace morvane::imagekit
