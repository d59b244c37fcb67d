/*
 * Checks how #define lines are read: IntegerConstant turns the text of a value into a number, and
 * ReadDefinitions picks the usable definitions from the lines of a header.
 */
#include "lint/header_definitions.h"

#include <gtest/gtest.h>

namespace morvane::lint {
namespace {

TEST(IntegerConstant, ReadsTheFormsCWrites) {
  // A leading 0 means octal, so 010 is 8 and 08 is no number. Suffixes, parentheses and a sign are
  // accepted, but sums are not worked out, and 0x without digits gives nothing.
  const std::vector<std::pair<std::string, std::optional<long long>>> cases{{"32771", 32771},
                                                                            {"0x8003", 32771},
                                                                            {"0X8003UL", 32771},
                                                                            {"( 32771 )", 32771},
                                                                            {"(-1)", -1},
                                                                            {"010", 8},
                                                                            {"0", 0},
                                                                            {"08", std::nullopt},
                                                                            {"ID_X", std::nullopt},
                                                                            {"1 + 2", std::nullopt},
                                                                            {"", std::nullopt},
                                                                            {"0x", std::nullopt}};
  for (const auto& [text, value] : cases) EXPECT_EQ(IntegerConstant(text), value) << text;
}

TEST(ReadDefinitions, TakesObjectLikeDefinitionsAsThePreprocessorDoes) {
  // Two of the five definitions remain. MAX takes arguments, 5X is no valid name, and the comment
  // opened on the third line hides its own definition and the one on the next.
  const std::vector<Definition> found = ReadDefinitions({
      "  #  define ID_A 5 // five",
      "#define MAX(a, b) a",
      "/* #define ID_HIDDEN 1",
      "   #define ID_B 2 */",
      "#define ID_C (ID_A)",
      "#define 5X 1",
  });
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, "ID_A");
  EXPECT_EQ(found[0].value, "5");
  EXPECT_EQ(found[0].number, 5);
  EXPECT_EQ(found[0].line, 1);
  EXPECT_EQ(found[1].name, "ID_C");
  EXPECT_EQ(found[1].alias, "ID_A");
  EXPECT_EQ(found[1].line, 5);
}

}  // namespace
}  // namespace morvane::lint
