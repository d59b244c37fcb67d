/*
 * Checks how #define lines are read into definitions and their values into numbers. IntegerValue
 * turns the text of a value into a number or nothing; ReadDefinitions walks the lines with their
 * comments, continuations and conditions; BothInForce compares two of the definitions it returned.
 */
#include "rcread/defined_values.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Parentheses, integer suffixes and casts to known types are skipped, and a cast does not convert:
// (unsigned int)-1 stays -1. ID_X is no known type, so (ID_X)-1 is a subtraction and has no value
// here. A leading 0 means octal: 010 is 8, and 08 is no number. A value too large for long long
// gives nothing instead of wrapping.
TEST(IntegerValue, ReadsTheFormsCWrites) {
  const std::vector<std::pair<std::string, std::optional<long long>>> cases{
      {"32771", 32771},
      {"0x8003", 32771},
      {"0X8003UL", 32771},
      {"( 32771 )", 32771},
      {"(-1)", -1},
      {"-32757", -32757},
      {"((UINT)32774)", 32774},
      {"(WORD) 32774", 32774},
      {"(unsigned int)-1", -1},
      {"010", 8},
      {"0", 0},
      {"08", std::nullopt},
      {"ID_X", std::nullopt},
      {"(ID_X) + 1", std::nullopt},
      {"(ID_X)-1", std::nullopt},
      {"1 + 2", std::nullopt},
      {"(32771", std::nullopt},
      {"", std::nullopt},
      {"0x", std::nullopt},
      {"99999999999999999999", std::nullopt}};
  for (const auto& [text, value] : cases) EXPECT_EQ(IntegerValue(text), value) << text;
}

// Line numbers count from 0. A comment line ending in a backslash swallows the next line, so
// ID_COMMENTED is not defined.
TEST(ReadDefinitions, TakesObjectLikeDefinitionsAsThePreprocessorDoes) {
  const std::vector<Definition> found = ReadDefinitions(std::vector<std::string>{
      "  #  define ID_A 5 // five",  // 0
      "#define MAX(a, b) a",
      "/* #define ID_HIDDEN 1",
      "   #define ID_B 2 */",
      "#define ID_C (ID_A)",  // 4
      "#define 5X 1",
      "#define ID_D \\",
      "        0x8004",  // 7
      "#if 0",
      "#define ID_OFF 1",
      "#elif 1",  // 10
      "#define ID_E 6",
      "#else",
      "#define ID_OFF 2",
      "#endif",
      "// a comment \\",  // 15
      "#define ID_COMMENTED 3",
  });
  // Stops the test here if the count is wrong, as the checks below index into the list.
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0].name, "ID_A");
  EXPECT_EQ(found[0].value, "5");
  EXPECT_EQ(found[0].number, 5);
  EXPECT_EQ(found[0].line, 0u);
  EXPECT_EQ(found[1].name, "ID_C");
  EXPECT_EQ(found[1].alias, "ID_A");
  EXPECT_EQ(found[1].line, 4u);
  EXPECT_EQ(found[2].name, "ID_D");
  EXPECT_EQ(found[2].number, 0x8004);
  // The definition is placed at its #define, although the value stands on the continued line
  // below.
  EXPECT_EQ(found[2].line, 6u);
  ASSERT_TRUE(found[2].valueAt);
  EXPECT_EQ(found[2].valueAt->line, 7u) << "where its value is to be replaced";
  EXPECT_EQ(found[2].valueAt->column, 8u);
  EXPECT_EQ(found[3].name, "ID_E");
}

// Unlike #if 0, a condition on an unknown name such as BIG leaves both branches in the list.
TEST(ReadDefinitions, KnowWhichDefinitionsCanBothBeInForce) {
  const std::vector<Definition> found = ReadDefinitions(std::vector<std::string>{
      "#define ID_A 1",
      "#ifdef BIG",
      "#define ID_A 2",
      "#else",
      "#define ID_A 3",
      "#endif",
      "#undef ID_A",
      "#define ID_A 4",
      "#ifdef APSTUDIO_INVOKED",
      "#define _APS_NEXT_COMMAND_VALUE 32771",
      "#endif",
  });
  ASSERT_EQ(found.size(), 5u);
  EXPECT_TRUE(BothInForce(found[0], found[1]));
  EXPECT_FALSE(BothInForce(found[1], found[2])) << "two branches of one group";
  EXPECT_FALSE(BothInForce(found[0], found[3])) << "parted by #undef";
  EXPECT_EQ(found[4].name, "_APS_NEXT_COMMAND_VALUE") << "a header's counters are read";
}

}  // namespace
}  // namespace morvane
