/*
 * Checks which #define lines of a header reach an IdTable, which of their values count as used,
 * and what is shown when the header can't be read. The tests write headers to a temporary folder,
 * run ReadSymbolNames and then query the table and the messages the ScriptedUi recorded.
 */
#include "rcread/symbol_reader.h"

#include <gtest/gtest.h>

#include "base/scripted_ui.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using test::TempDir;

TEST(ReadSymbolNames, TakesTheNameOfEachDefinitionWithAValue) {
  TempDir dir;
  const std::string header = dir.Write("resource.h",
                                       "#define ID_FILE_NEW 0xE100\r\n"
                                       "#define\tID_X\t5\r\n"
                                       " #define INDENTED 1\r\n"
                                       "# define SPACED 2\r\n"
                                       "#define APSTUDIO_INVOKED\r\n"
                                       "#define MAX(a, b) ((a) > (b))\r\n"
                                       "#define id_x 6\r\n"
                                       "#define ID_X 7\r\n");
  IdTable table;
  table.Add("EARLIER");
  ScriptedUi ui;
  ASSERT_TRUE(ReadSymbolNames(header, table, ui));
  // Names are added behind those already there, in file order, with case kept and duplicates too.
  // Lines with a blank before or after the # and a define without a value add nothing. A name ends
  // at the first blank, hence "MAX(a,".
  EXPECT_EQ(table.Names(),
            (std::vector<std::string>{"EARLIER", "ID_FILE_NEW", "ID_X", "MAX(a,", "id_x", "ID_X"}));
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(table.Contains("id_x"));
  EXPECT_FALSE(table.Contains("ID_FILE"));
}

TEST(ReadSymbolNames, KeepsTheValuesThatArePlainNumbers) {
  TempDir dir;
  const std::string header = dir.Write("Resource.h",
                                       "#define ID_FILE_NEW 0xE100\r\n"
                                       "#define ID_A (32774)\r\n"
                                       "#define ID_B 32775L // comment\r\n"
                                       "#define ID_C\t040000\r\n"
                                       "#define ID_D ID_A\r\n"
                                       "#define ID_E (ID_A + 1)\r\n"
                                       "#define _APS_NEXT_COMMAND_VALUE 32776\r\n");
  IdTable table;
  ScriptedUi ui;
  ASSERT_TRUE(ReadSymbolNames(header, table, ui));
  // Parentheses, an L suffix and a trailing comment do not hide a number. The leading 0 makes
  // 040000 octal in the header as in this list, 16384.
  for (const long long used : {0xE100LL, 32774LL, 32775LL, 040000LL}) {
    EXPECT_TRUE(table.UsesValue(used)) << used;
  }
  EXPECT_FALSE(table.UsesValue(32776)) << "the next free value is not a used one";
  // ID_E is an expression; the 1 within it must not be taken for its value.
  EXPECT_FALSE(table.UsesValue(1));
}

TEST(ReadSymbolNames, ReportsAMissingFileOrAFolder) {
  TempDir dir;
  // The folder exists but is no file to read, so a mere test for existence would not be enough.
  for (const std::string& path : {dir.File("resource.h"), dir.Folder()}) {
    IdTable table;
    ScriptedUi ui;
    EXPECT_FALSE(ReadSymbolNames(path, table, ui));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0], (ScriptedUi::Shown{
                               MessageKind::Error,
                               "Can't find " + path + ".\nMorvane needs this file to parse IDs."}));
    EXPECT_TRUE(table.Names().empty());
  }
}

}  // namespace
}  // namespace morvane
