/*
 * Checks that the prompt and tooltip of each button are read from the script's string table,
 * follow their command through edits in the rows, and are written back by Generate. Each test
 * scans the project, changes cells through CellChanged, and then compares the rows, the messages
 * or the script's bytes. The script is built from constant pieces, so an expected result can swap
 * one piece and require the rest to be byte for byte the same.
 */
#include "editing/toolbar_strings.h"

#include <gtest/gtest.h>

#include "editing/button_list_editing.h"
#include "editing/cell_edits.h"
#include "editing/project_merge.h"
#include "editing/string_cells.h"
#include "project_fixture.h"

namespace morvane {
namespace {

using test::ReadBytes;
using Shown = ScriptedUi::Shown;

const std::string kHead =
    "#include \"resource.h\"\r\n"
    "LANGUAGE 9, 1\r\n"
    "#pragma code_page(1252)\r\n"
    "\r\n"
    "IDR_MAINFRAME           BITMAP                  \"res\\\\Toolbar.bmp\"\r\n"
    "\r\n"
    "IDR_MAINFRAME TOOLBAR  4, 3\r\n";
const std::string kBlock =
    "BEGIN\r\n"
    "    BUTTON      ID_FILE_NEW\r\n"
    "    SEPARATOR\r\n"
    "    BUTTON      ID_FILE_OPEN\r\n"
    "END\r\n";
const std::string kStrings =
    "\r\n"
    "STRINGTABLE\r\n"
    "BEGIN\r\n"
    "    ID_FILE_NEW             \"Create a new document\\nNew\"\r\n"
    "    32771                   \"Open a document\\nOpen\"\r\n"
    "    ID_BROKEN               \"no end\r\n";
// Kept apart from kStrings because new entries are written between the two.
const std::string kEnd = "END\r\n";

// ID_FILE_OPEN has the value 32771, which ties the table's numeric entry to the button that uses
// the symbol.
const char kHeader[] =
    "#define IDR_MAINFRAME                   128\r\n"
    "#define ID_FILE_OPEN                    32771\r\n"
    "\r\n"
    "// Next default values for new objects\r\n"
    "#ifdef APSTUDIO_INVOKED\r\n"
    "#define _APS_NEXT_RESOURCE_VALUE        129\r\n"
    "#define _APS_NEXT_COMMAND_VALUE         32772\r\n"
    "#endif\r\n";

// One table string holds both texts: what precedes the \n is the prompt, what follows it the
// tooltip.
const ButtonStrings kNew{"Create a new document", "New"};
const ButtonStrings kOpen{"Open a document", "Open"};
const ButtonStrings kNone{};

// The fixture's project with a string table: ID_FILE_NEW by symbol, ID_FILE_OPEN by number, and
// a line that is no entry.
struct ToolbarStrings : test::ProjectFixture, testing::Test {
  ToolbarStrings() {
    project.Write("app.rc", kHead + kBlock + kStrings + kEnd);
    project.Write("resource.h", kHeader);
  }
  // The document is opened before the id is set, as opening resets the toolbar state. A failed
  // assertion here ends this helper but not the test that called it.
  void Scan() {
    ASSERT_TRUE(OpenDocument(editor, script));
    editor.Window().toolbarIdText = "IDR_MAINFRAME";
    ASSERT_TRUE(ScanToolbar(editor));
  }
  void Set(int row, ButtonColumn column, const std::string& text) {
    CellChanged(editor, row, static_cast<int>(column), text);
  }
};

TEST_F(ToolbarStrings, ScanShowsEachButtonsStringsAndReportsTheLinesThatAreNoEntries) {
  Scan();
  EXPECT_EQ(RowStrings(editor), (std::vector<ButtonStrings>{kNew, kNone, kOpen}));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Warning,
                                           "These lines of the script's string tables can't be "
                                           "read; they are left as they are:\nline 18: unclosed "
                                           "quote"}}));
}

TEST_F(ToolbarStrings, EditsTravelWithTheirCommandAndGenerateWritesOnlyWhatChanged) {
  Scan();
  Set(0, ButtonColumn::Prompt, "Start afresh");
  AddNewButton(editor);  // IDR_BUTTON_3
  EXPECT_EQ(RowStrings(editor)[3], kNone) << "a new button has none";
  Set(3, ButtonColumn::Prompt, "Draw a circle");
  Set(3, ButtonColumn::Tooltip, "Circle");
  AddNewButton(editor);
  // Row 4 takes a command that already has strings, so it shows those, including the prompt edited
  // in row 0.
  Set(4, ButtonColumn::Id, "ID_FILE_NEW");
  // This command has no strings yet, so the renamed button brings along those of ID_FILE_OPEN.
  Set(2, ButtonColumn::Id, "ID_FILE_OPEN_RECENT");
  editor.Rows().Select(3);
  MoveEntryToTop(editor);
  const ButtonStrings restarted{"Start afresh", "New"};
  const ButtonStrings circle{"Draw a circle", "Circle"};
  EXPECT_EQ(RowStrings(editor),
            (std::vector<ButtonStrings>{circle, restarted, kNone, kOpen, restarted}))
      << "moved with its entry, shared by one command, taken along by a renamed one";
  // After the move, ID_FILE_NEW is in row 1. Had clearing the prompt dropped the tooltip too,
  // "New" would be absent from the script written below.
  Set(1, ButtonColumn::Prompt, "");  // cleared alone, the tooltip stays
  Set(1, ButtonColumn::Prompt, "Start afresh");
  EXPECT_FALSE(CellChanged(editor, 2, static_cast<int>(ButtonColumn::Prompt), "x"))
      << "a separator has no strings";

  ui.shown.clear();
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Information, kMergedMessage}}));
  const std::string block =
      "BEGIN\r\n\tBUTTON\tIDR_BUTTON_3\r\n\tBUTTON\tID_FILE_NEW\r\n\tSEPARATOR\r\n"
      "\tBUTTON\tID_FILE_OPEN_RECENT\r\n\tBUTTON\tID_FILE_NEW\r\nEND\r\n";
  std::string strings = kStrings;
  // The length of the old prompt is 21 characters; its tooltip and the entry's layout stay.
  strings.replace(strings.find("Create a new document"), 21, "Start afresh");
  EXPECT_EQ(ReadBytes(script), kHead + block + strings +
                                   "    IDR_BUTTON_3            \"Draw a circle\\nCircle\"\r\n"
                                   "    ID_FILE_OPEN_RECENT     \"Open a document\\nOpen\"\r\n" +
                                   kEnd)
      << "the old command's entry stays; the bad line is left as it was";

  // Scanning the written script again must give the same rows, so nothing depends on strings held
  // only in memory.
  Scan();
  EXPECT_EQ(RowStrings(editor),
            (std::vector<ButtonStrings>{circle, restarted, kNone, kOpen, restarted}));
}

TEST_F(ToolbarStrings, ClearingBothCellsOfAnEntryLeavesItAsItWas) {
  Scan();
  Set(0, ButtonColumn::Prompt, "");
  Set(0, ButtonColumn::Tooltip, "");
  EXPECT_EQ(RowStrings(editor)[0], kNone);
  ASSERT_TRUE(GenerateToolbar(editor));
  // Finding the table and its END in one piece shows that no entry was changed, removed or added.
  EXPECT_NE(ReadBytes(script).find(kStrings + kEnd), std::string::npos);
}

TEST_F(ToolbarStrings, ARefusedStringStopsGenerateBeforeTheProjectChanges) {
  Scan();
  const std::string before = ReadBytes(script);
  Set(2, ButtonColumn::Tooltip, "\xE2\x9C\x93");
  ui.shown.clear();
  EXPECT_FALSE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown,
            (std::vector<Shown>{
                {MessageKind::Error,
                 "The string of ID_FILE_OPEN holds characters that code page 1252 of the script "
                 "can't hold."},
                {MessageKind::Warning, kCantUpdateMessage}}));
  EXPECT_EQ(ReadBytes(script), before);
}

}  // namespace
}  // namespace morvane
