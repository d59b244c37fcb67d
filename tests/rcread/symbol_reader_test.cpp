/*
 * Checks what reading a symbol header puts into an IdTable: the names in file order and the values
 * they take up. The tests write a header to a temporary folder, or leave it out, call
 * ReadSymbolNames, and look at the table and at the messages the ScriptedUi recorded. A successful
 * read adds to the table; a failed one shows one error and leaves a fresh table empty.
 */
#include "rcread/symbol_reader.h"

#include <gtest/gtest.h>

#include "base/scripted_ui.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using test::TempDir;

TEST(ReadSymbolNames, TakesTheNameOfEachObjectLikeDefinitionWithAValue) {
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
  // EARLIER stays because reading appends. ID_X is listed twice, once per #define, and id_x beside
  // it because names are case-sensitive. The APSTUDIO_INVOKED line has no value and MAX takes
  // parameters, so neither is listed.
  EXPECT_EQ(table.Names(), (std::vector<std::string>{"EARLIER", "ID_FILE_NEW", "ID_X", "INDENTED",
                                                     "SPACED", "id_x", "ID_X"}));
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(table.Contains("id_x"));
  EXPECT_FALSE(table.Contains("ID_FILE"));
}

TEST(ReadSymbolNames, KeepsTheValuesAsTheCompilerReadsThem) {
  TempDir dir;
  const std::string header = dir.Write("Resource.h",
                                       "#define ID_FILE_NEW 0xE100\r\n"
                                       "#define ID_A (32774)\r\n"
                                       "#define ID_B 32775L // comment\r\n"
                                       "#define ID_C\t040000\r\n"
                                       "#define ID_D ID_A\r\n"
                                       "#define ID_E (ID_A + 1)\r\n"
                                       "#define _APS_NEXT_COMMAND_VALUE 32776\r\n"
                                       "#define ID_CONTINUED \\\r\n"
                                       "        32780\r\n"
                                       "#define ID_CAST ((UINT)32781)\r\n"
                                       "#define ID_WORD (WORD) 32782\r\n"
                                       "#define ID_NEGATIVE -32757\r\n"
                                       "#if 0\r\n"
                                       "#define ID_OFF 32785\r\n"
                                       "#endif\r\n"
                                       "/*\r\n"
                                       "#define ID_COMMENTED 32786\r\n"
                                       "*/\r\n");
  IdTable table;
  ScriptedUi ui;
  ASSERT_TRUE(ReadSymbolNames(header, table, ui));
  // 040000 is octal here as in the header, that is 16384. 0x800B is 32779, which is what -32757
  // becomes in 16 bits: 65536 - 32757.
  for (const long long used :
       {0xE100LL, 32774LL, 32775LL, 040000LL, 32780LL, 32781LL, 32782LL, 0x800BLL}) {
    EXPECT_TRUE(table.UsesValue(used)) << used;
  }
  EXPECT_TRUE(table.UsesValue(-32757)) << "the same 16-bit ID";
  EXPECT_FALSE(table.UsesValue(32776)) << "the next free value is not a used one";
  // 1 would show up if the expression (ID_A + 1) were taken apart into its numbers; the other two
  // stand in an #if 0 and in a comment.
  for (const long long unused : {1LL, 32785LL, 32786LL}) EXPECT_FALSE(table.UsesValue(unused));
  EXPECT_TRUE(table.Contains("ID_CONTINUED"));
  EXPECT_FALSE(table.Contains("ID_OFF"));
  EXPECT_FALSE(table.Contains("ID_COMMENTED"));
}

TEST(ReadSymbolNames, ReportsAMissingFileOrAFolder) {
  TempDir dir;
  // A folder does exist but is no readable header, so it must end in the same message as an absent
  // file.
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
