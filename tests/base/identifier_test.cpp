/*
 * Checks the two sides of one rule for C identifiers. Two tables of named cases pin which texts
 * IsCIdentifier accepts and what MakeCIdentifier turns other texts into. The second test also
 * feeds its results back to IsCIdentifier, so the two functions cannot drift apart.
 */
#include "base/identifier.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

// Exactly at the length limit: one more character has to be refused by the check and cut by the
// maker.
const std::string k64(64, 'A');

TEST(IsCIdentifier, AcceptsLettersDigitsAndUnderscoreNotLeadingDigitUpTo64) {
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {"usual symbol", "IDR_MAINFRAME", true},
      {"one letter", "T", true},
      {"underscore alone", "_", true},
      {"digits after the first", "IDR_TOOLBAR2", true},
      {"lower case", "idr_tools", true},
      {"64 characters", k64, true},
      {"empty", "", false},
      {"65 characters", k64 + "B", false},
      {"leading digit", "2TOOLS", false},
      {"hyphen", "IDR-MAIN", false},
      {"blank", "IDR MAIN", false},
      {"dot", "tools.bmp", false},
      {"non-ASCII letter", "ID_\xC3\xA9t\xC3\xA9", false},
      {"dollar", "ID$", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCIdentifier(c.text), c.accepted) << c.name;
}

TEST(MakeCIdentifier, TurnsAnyTextIntoAValidIdentifier) {
  struct Case {
    const char* name;
    std::string text;
    std::string identifier;
  };
  // The prefix goes in before the cut: "1" and 64 letters become "_1" and 62 letters, again 64
  // characters.
  const Case cases[] = {
      {"already valid", "IDR_MAINFRAME", "IDR_MAINFRAME"},
      {"file name", "my icon.small.png", "my_icon_small_png"},
      {"leading digit", "16x16", "_16x16"},
      {"empty", "", "_"},
      {"each byte of a non-ASCII letter", "\xC3\xA9", "__"},
      {"cut to 64", k64 + "TAIL", k64},
      {"cut to 64 after the prefix", "1" + k64, "_1" + std::string(62, 'A')},
  };
  for (const Case& c : cases) {
    const std::string made = MakeCIdentifier(c.text);
    EXPECT_EQ(made, c.identifier) << c.name;
    EXPECT_TRUE(IsCIdentifier(made)) << c.name;
  }
}

}  // namespace
}  // namespace morvane
