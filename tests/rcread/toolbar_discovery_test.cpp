/*
 * Checks how a project's toolbars are listed: the names come from the symbol header, the proof
 * that a name is a toolbar from the script. FindToolbarIds runs on pairs of files in a temporary
 * folder, and its list and messages are compared; ToolbarHeaderName, tested on single lines, tells
 * whether a line is a toolbar header and whose. A missing script makes the search fail, while a
 * missing symbol header leaves it successful with an empty list.
 */
#include "rcread/toolbar_discovery.h"

#include <gtest/gtest.h>

#include "base/scripted_ui.h"
#include "rcread/toolbar_blocks.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using test::TempDir;

TEST(FindToolbarIds, ListsTheSymbolsThatNameAToolbarInSymbolFileOrder) {
  TempDir dir;
  const std::string header = dir.Write("resource.h",
                                       "#define IDR_LATE 130\r\n"
                                       "#define IDR_MAIN 128\r\n"
                                       "#define IDR_MAINFRAME 129\r\n"
                                       "#define IDR_UNUSED 131\r\n"
                                       "#define IDR_TABBED 132\r\n"
                                       "#define IDR_APPTYPE 133\r\n"
                                       "#define IDR_APPTYPE_SRVR_IP 134\r\n"
                                       "#define IDR_INDENTED 135\r\n"
                                       "#define IDR_MAINFRAME 129\r\n");
  const std::string script = dir.Write("app.rc",
                                       "IDR_MAINFRAME TOOLBAR 16, 15\r\n"
                                       "BEGIN\r\nEND\r\n"
                                       "IDR_MAINFRAME TOOLBAR DISCARDABLE 16, 15\r\n"
                                       "IDR_TABBED\tTOOLBAR\t16,15\r\n"
                                       "IDR_APPTYPE_SRVR_IP TOOLBAR 16, 15\r\n"
                                       "IDR_APPTYPE MENU\r\n"
                                       "IDR_LATE TOOLBAR 16, 15\r\n"
                                       "IDR_UNUSED BITMAP \"res\\\\TOOLBARS.bmp\"\r\n"
                                       "IDR_NUMBER_ONLY TOOLBAR 16, 15\r\n"
                                       " \t IDR_INDENTED TOOLBAR 16, 15\r\n");
  std::vector<std::string> ids{"stale"};
  ScriptedUi ui;
  ASSERT_TRUE(FindToolbarIds(header, script, ids, ui));
  // The order is the header's: IDR_LATE is defined first though its block comes late in the
  // script. IDR_MAINFRAME has two definitions and two blocks but is listed once. IDR_APPTYPE is a
  // menu, IDR_UNUSED a bitmap with the keyword inside its path, and IDR_NUMBER_ONLY has a block
  // but no symbol. The old content, "stale", is gone because the list is replaced, not added to.
  EXPECT_EQ(ids, (std::vector<std::string>{"IDR_LATE", "IDR_MAINFRAME", "IDR_TABBED",
                                           "IDR_APPTYPE_SRVR_IP", "IDR_INDENTED"}))
      << "a symbol that is only part of a toolbar's name is no toolbar";
  EXPECT_TRUE(ui.shown.empty());
}

TEST(FindToolbarIds, ListsNoToolbarTheCompilerDoesNotRead) {
  TempDir dir;
  const std::string header = dir.Write("resource.h",
                                       "#define IDR_COMMENTED 128\r\n"
                                       "#define IDR_OFF 129\r\n"
                                       "#define IDR_STUDIO 130\r\n"
                                       "#define IDR_LIVE 131\r\n"
                                       "#define IDR_ELSE 132\r\n");
  const std::string script = dir.Write("app.rc",
                                       "/*\r\nIDR_COMMENTED TOOLBAR 16, 15\r\n*/\r\n"
                                       "#if 0\r\nIDR_OFF TOOLBAR 16, 15\r\n#else\r\n"
                                       "IDR_ELSE TOOLBAR 16, 15\r\n#endif\r\n"
                                       "#ifdef APSTUDIO_INVOKED\r\nIDR_STUDIO TOOLBAR 16, 15\r\n"
                                       "#else\r\nIDR_LIVE TOOLBAR 16, 15\r\n#endif\r\n");
  std::vector<std::string> ids;
  ScriptedUi ui;
  ASSERT_TRUE(FindToolbarIds(header, script, ids, ui));
  // IDR_LIVE is defined before IDR_ELSE, hence this order although the script has them the other
  // way round.
  EXPECT_EQ(ids, (std::vector<std::string>{"IDR_LIVE", "IDR_ELSE"}));
}

TEST(ToolbarHeaderName, IsTheFirstWordWhenTheSecondIsTheKeyword) {
  struct Case {
    const char* line;
    std::optional<std::string> name;
  };
  // The keyword has to be the second word, whole and in upper or lower case, with something after
  // it: ID TOOLBAR alone gives nothing. Leading blanks and tabs are skipped, so an indented line
  // that starts with TOOLBAR still has no name.
  for (const Case& c :
       {Case{"ID TOOLBAR 16, 15", "ID"}, Case{"ID\tTOOLBAR\t16,15", "ID"},
        Case{"ID  TOOLBAR\t16,15", "ID"}, Case{"ID toolbar 16, 15", "ID"},
        Case{"ID TOOLBAR DISCARDABLE 16, 15", "ID"}, Case{"ID TOOLBARS 1", std::nullopt},
        Case{"ID xTOOLBAR 1", std::nullopt}, Case{"ID TOOLBAR", std::nullopt},
        Case{"TOOLBAR 16, 15", std::nullopt}, Case{" ID TOOLBAR 16, 15", "ID"},
        Case{"\t  ID\tTOOLBAR 16, 15", "ID"}, Case{"  TOOLBAR 16, 15", std::nullopt},
        Case{"IDR_A IDR_B TOOLBAR 16, 15", std::nullopt},
        Case{"ID BITMAP \"res\\\\TOOLBAR.bmp\"", std::nullopt}}) {
    EXPECT_EQ(ToolbarHeaderName(c.line), c.name) << c.line;
  }
}

TEST(FindToolbarIds, ReportsAMissingScript) {
  TempDir dir;
  std::vector<std::string> ids;
  ScriptedUi ui;
  // Neither file exists, yet the script's message is the only one; the missing header goes
  // unmentioned.
  EXPECT_FALSE(FindToolbarIds(dir.File("resource.h"), dir.File("app.rc"), ids, ui));
  EXPECT_EQ(ui.shown, (std::vector<ScriptedUi::Shown>{
                          {MessageKind::Error, "Cannot open resource file.\nAborting"}}));
}

TEST(FindToolbarIds, AMissingSymbolFileIsReportedAndListsNothing) {
  TempDir dir;
  const std::string script = dir.Write("app.rc", "IDR_MAINFRAME TOOLBAR 16, 15\r\n");
  std::vector<std::string> ids;
  ScriptedUi ui;
  // True does not mean that a toolbar was found, so a caller has to look at the list too.
  EXPECT_TRUE(FindToolbarIds(dir.File("resource.h"), script, ids, ui));
  EXPECT_TRUE(ids.empty());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Can't find " + dir.File("resource.h") + ".\nMorvane needs this file to parse IDs.");
}

}  // namespace
}  // namespace morvane
