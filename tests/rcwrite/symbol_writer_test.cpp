/*
 * Runs WriteIdsToResource on a symbol header in a project folder and checks the copy it writes to
 * the editor's temp folder; the original is left for the test to replace. New buttons, and the ID
 * of a new toolbar, get #define lines numbered from the header's _APS_NEXT values, which are then
 * moved on. Failures are told apart by channel: ScriptedUi holds what the user is shown,
 * Diagnostics what is only logged. ReadNextValues and GetIdFileList, which deal with the next
 * values and the list of symbol files, are also tested alone.
 */
#include "rcwrite/symbol_writer.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/text_file.h"
#include "editor_fixture.h"
#include "rcread/known_symbols.h"
#include "rcwrite/diagnostic_log.h"

namespace morvane {
namespace {

using test::EditorFixture;
using test::ReadBytes;
using test::TempDir;

using Lines = std::vector<std::string>;

// Tests address these lines by index: definitions go in at 2, before the empty line above the
// marker, and the next values are at 6 and 7, or 8 and 9 once two definitions are inserted.
const Lines kHeader{"#define IDR_MAINFRAME                   128",
                    "#define ID_TOOL_PEN                     32770",
                    "",
                    kNextValuesMarker,
                    "//",
                    "#ifdef APSTUDIO_INVOKED",
                    "#define _APS_NEXT_RESOURCE_VALUE        129",
                    "#define _APS_NEXT_COMMAND_VALUE         32771",
                    "#define _APS_NEXT_CONTROL_VALUE         1000",
                    "#define _APS_NEXT_SYMED_VALUE           101",
                    "#endif"};

// IsNew is what makes a button a candidate for a definition; one from ButtonEntry::Button alone
// gets none.
ButtonEntry NewButton(const std::string& command) {
  ButtonEntry entry = ButtonEntry::Button(command);
  entry.IsNew = 1;
  return entry;
}

// Diagnostics recorded while a test runs.
struct Diagnostics {
  std::vector<std::pair<std::string, int>> logged;
  // The hook holds this object's address, so the destructor has to remove it before the list is
  // gone.
  Diagnostics() {
    SetDiagnosticHook(
        [this](const std::string& text, int severity) { logged.emplace_back(text, severity); });
  }
  ~Diagnostics() { SetDiagnosticHook(nullptr); }
};

// Input and output are both called resource.h but lie in different folders: SetUp writes the one
// in project, Written reads the one in f.temp.
struct SymbolWriting : testing::Test {
  EditorFixture f;
  TempDir project;
  Diagnostics diagnostics;

  void SetUp() override {
    f.data.Write("afxres.h", "#define ID_FILE_NEW 0xE100\r\n");
    f.editor.m_symbolFilePath = project.Write("resource.h", EncodeText(kHeader, {}));
  }
  Lines Written() const {
    TextFormat format;
    return DecodeText(ReadBytes(f.temp.File("resource.h")), format);
  }
};

// The last matching line wins, so 40000 replaces 32771. A tab before the number and a comment
// after it do no harm, and a value that isn't found is 0.
TEST(ReadNextValues, TakesTheNumbersAfterTheNamesAndTheLastLine) {
  EXPECT_EQ(ReadNextValues(kHeader).command, 32771);
  EXPECT_EQ(ReadNextValues(kHeader).resource, 129);
  const NextValues later =
      ReadNextValues({"#define _APS_NEXT_COMMAND_VALUE\t32771", "_APS_NEXT_RESOURCE_VALUE 5",
                      "#define _APS_NEXT_COMMAND_VALUE 40000 // moved"});
  EXPECT_EQ(later.command, 40000);
  EXPECT_EQ(later.resource, 0) << "a name at the start of the line is not read";
}

// Values are given in button order, and ID_OLD gets none because it isn't new. The next values end
// one beyond the first free number: 32771 and 32772 are used, and 32774 is written. The resource
// value moves from 129 to 130 though none was used.
TEST_F(SymbolWriting, GivesNewButtonsTheNextCommandValues) {
  f.editor.m_buttons = {NewButton("ID_TOOL_A"), ButtonEntry::Separator(),
                        ButtonEntry::Button("ID_OLD"), NewButton("ID_TOOL_B")};
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
  Lines expected = kHeader;
  expected.insert(expected.begin() + 2,
                  {"#define ID_TOOL_A        32771", "#define ID_TOOL_B        32772"});
  expected[8] = "#define _APS_NEXT_RESOURCE_VALUE        130";
  expected[9] = "#define _APS_NEXT_COMMAND_VALUE         32774";
  EXPECT_EQ(Written(), expected);
  EXPECT_TRUE(f.ui.shown.empty());
  EXPECT_TRUE(diagnostics.logged.empty());
}

// Only two of these names need a definition. ID_TOOL_PEN is in the header itself, ID_EXTRA and
// ID_FILE_NEW are in listed files, 40001 is a number and the last is empty. ID_TWICE is defined
// once. IDR_TOOLS is the new toolbar's ID, so it comes first with the resource value 129, and the
// button of that name adds no second line.
TEST_F(SymbolWriting, DefinesOnlySymbolsNobodyDefinesYet) {
  // The spaces and the tab around the paths must be trimmed for the files to be found.
  f.data.Write("idfiles.txt", "  " + project.Write("extra.h", "#define ID_EXTRA 5\r\n") + "\t\r\n" +
                                  f.data.File("afxres.h") + "\r\n");
  f.editor.m_isNewToolbar = 1;
  f.editor.m_bitmapId = "IDR_TOOLS";
  f.editor.m_buttons = {NewButton("ID_TOOL_PEN"), NewButton("ID_EXTRA"), NewButton("ID_FILE_NEW"),
                        NewButton("ID_TWICE"),    NewButton("ID_TWICE"), NewButton("40001"),
                        NewButton("IDR_TOOLS"),   NewButton("")};
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
  const Lines written = Written();
  EXPECT_EQ(Lines(written.begin() + 2, written.begin() + 5),
            (Lines{"#define IDR_TOOLS        129", "#define ID_TWICE        32771", ""}));
  EXPECT_EQ(written[8], "#define _APS_NEXT_RESOURCE_VALUE        131");
  EXPECT_EQ(written[9], "#define _APS_NEXT_COMMAND_VALUE         32773");
}

// The button has no definition anywhere, but it isn't marked new, so it is passed over.
TEST_F(SymbolWriting, WithoutNewSymbolsOnlyTheNextValuesMove) {
  f.editor.m_buttons = {ButtonEntry::Button("ID_NEVER_DEFINED")};
  for (int run = 1; run <= 2; ++run) {
    ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
    // Makes the output the next run's input, so the steps add up: 129 becomes 130, then 131.
    project.Write("resource.h", ReadBytes(f.temp.File("resource.h")));
  }
  Lines expected = kHeader;
  expected[6] = "#define _APS_NEXT_RESOURCE_VALUE        131";
  expected[7] = "#define _APS_NEXT_COMMAND_VALUE         32773";
  EXPECT_EQ(Written(), expected) << "no empty line is added before the marker";
}

// An empty line sets the definitions off from the old last line. The next values are updated in
// place and keep their own spacing.
TEST_F(SymbolWriting, AHeaderWithoutMarkerGetsItsDefinitionsAtTheEnd) {
  const Lines header{"#define IDR_MAINFRAME 128", "#define _APS_NEXT_RESOURCE_VALUE 129",
                     "#define _APS_NEXT_COMMAND_VALUE 32771"};
  project.Write("resource.h", EncodeText(header, {}));
  f.editor.m_buttons = {NewButton("ID_TOOL_A")};
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
  EXPECT_EQ(Written(),
            (Lines{"#define IDR_MAINFRAME 128", "#define _APS_NEXT_RESOURCE_VALUE 130",
                   "#define _APS_NEXT_COMMAND_VALUE 32773", "", "#define ID_TOOL_A        32771"}));
}

// Here the next values are above the point of insertion, yet they must still count the definition
// added below them: 32771 is given to ID_TOOL_A, so 32773 is written.
TEST_F(SymbolWriting, NextValuesAboveTheMarkerNeverRepeatAGivenValue) {
  const Lines header{"#define _APS_NEXT_RESOURCE_VALUE 129",
                     "#define _APS_NEXT_COMMAND_VALUE 32771", "", kNextValuesMarker};
  project.Write("resource.h", EncodeText(header, {}));
  f.editor.m_buttons = {NewButton("ID_TOOL_A")};
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
  EXPECT_EQ(Written(),
            (Lines{"#define _APS_NEXT_RESOURCE_VALUE 130", "#define _APS_NEXT_COMMAND_VALUE 32773",
                   "#define ID_TOOL_A        32771", "", kNextValuesMarker}));
}

TEST_F(SymbolWriting, KeepsTheHeadersEncodingAndLineEnds) {
  // Differs from the format SetUp uses, so the header has to be written again. The output is
  // decoded here rather than by Written, which drops the format.
  const TextFormat utf16{TextEncoding::Utf16LeBom, LineEnd::Lf, true};
  project.Write("resource.h", EncodeText(kHeader, utf16));
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
  TextFormat written;
  DecodeText(ReadBytes(f.temp.File("resource.h")), written);
  EXPECT_EQ(written.encoding, utf16.encoding);
  EXPECT_EQ(written.lineEnd, utf16.lineEnd);
}

// A next value of 0 is treated like a missing line, the same result ReadNextValues gives for a
// name it doesn't find.
TEST_F(SymbolWriting, AMissingNextValueLineIsMalformed) {
  for (const Lines& header :
       {Lines{"#define _APS_NEXT_COMMAND_VALUE 32771"},
        Lines{"#define _APS_NEXT_COMMAND_VALUE 0", "#define _APS_NEXT_RESOURCE_VALUE 129"}}) {
    project.Write("resource.h", EncodeText(header, {}));
    // Both headers share one recorder, and each must log exactly one entry.
    diagnostics.logged.clear();
    EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
    EXPECT_EQ(diagnostics.logged,
              (std::vector<std::pair<std::string, int>>{
                  {"resource.h is malformed. Morvane needs both _APS_NEXT_COMMAND_VALUE and "
                   "_APS_NEXT_RESOURCE_VALUE defined!",
                   3}}));
  }
  EXPECT_TRUE(f.ui.shown.empty());
}

TEST_F(SymbolWriting, AnUnopenableHeaderOrOutputIsLoggedOnly) {
  EXPECT_FALSE(WriteIdsToResource(f.editor, project.File("other.h")));
  // Keeps its final slash because the file name is appended directly, as the expected message
  // shows.
  f.editor.m_tempFolder = project.File("no-folder") + "/";
  EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
  EXPECT_EQ(diagnostics.logged, (std::vector<std::pair<std::string, int>>{
                                    {"Can't open " + project.File("other.h"), 3},
                                    {"Can't open " + f.editor.m_tempFolder + "resource.h", 3}}));
  EXPECT_TRUE(f.ui.shown.empty());
}

// An answer of true aborts and nothing more is done; false skips the file and goes on. ID_FILE_NEW
// then counts as undefined although afxres.h defines it, since a list in idfiles.txt replaces the
// default one.
TEST_F(SymbolWriting, AnUnreadableSymbolFileAsksWhetherToAbort) {
  const std::string missing = project.File("missing.h");
  f.data.Write("idfiles.txt", missing + "\r\n");
  f.editor.m_buttons = {NewButton("ID_FILE_NEW")};
  const std::vector<ScriptedUi::Shown> asked{
      {MessageKind::Error, "Can't find " + missing + ".\nMorvane needs this file to parse IDs."},
      {MessageKind::Question,
       "Can't open " + missing + " file for IDs parsing.\nDo you want to abort?"}};

  f.ui.answers = {true};
  EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
  EXPECT_EQ(f.ui.shown, asked);

  f.ui.shown.clear();
  f.ui.answers = {false};
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
  EXPECT_EQ(f.ui.shown, asked);
  EXPECT_EQ(Written()[2], "#define ID_FILE_NEW        32771") << "afxres.h was not in the list";
}

// Image list mode refuses silently. A missing m_symbolFilePath shows one message, unlike the case
// above where only the path passed in was wrong and the failure was just logged.
TEST_F(SymbolWriting, NothingIsWrittenInImageListModeOrWithoutTheHeader) {
  f.editor.m_openMode = 1;
  EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
  EXPECT_TRUE(f.ui.shown.empty());
  f.editor.m_openMode = 0;
  f.editor.m_symbolFilePath = project.File("gone.h");
  EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.m_symbolFilePath));
  EXPECT_EQ(f.ui.shown.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(f.temp.File("resource.h")));
}

// Without idfiles.txt the result is afxres.h in the data folder, even though no such file exists
// here. With it, lines are trimmed and an empty line stays as an empty entry, but the final line
// end adds none.
TEST(GetIdFileList, ReadsTheListOrFallsBackToAfxres) {
  TempDir data;
  ScriptedUi ui;
  std::vector<std::string> files;
  ASSERT_TRUE(GetIdFileList(data.Folder(), files, ui));
  EXPECT_EQ(files, (std::vector<std::string>{data.File("afxres.h")}));

  data.Write("idfiles.txt", " /a/one.h \r\n\r\n\t/b/two.h\r\n");
  files.clear();
  ASSERT_TRUE(GetIdFileList(data.Folder(), files, ui));
  EXPECT_EQ(files, (std::vector<std::string>{"/a/one.h", "", "/b/two.h"}));
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace morvane
