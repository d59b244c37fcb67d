/*
 * These tests cover how new toolbar and button IDs become #define lines in a copy of the project's
 * symbol header. ReadNextValues takes the next free numbers from the header, DefineSymbols adds
 * the lines and advances the counters, and WriteIdsToResource runs the whole job from the editor's
 * document to a file in the work folder. IDs already defined in the header, in the listed ID files
 * or among the built-in framework commands are left alone. The SymbolWriting fixture prepares the
 * input files, while Diagnostics and the scripted user interface record what is logged and shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "base/paths.h"
#include "base/text_file.h"
#include "editing/project_merge.h"
#include "editor_fixture.h"
#include "rcread/known_symbols.h"
#include "rcwrite/diagnostic_log.h"
#include "rcwrite/symbol_writer.h"

namespace morvane {
namespace {

using test::EditorFixture;
using test::ReadBytes;
using test::TempDir;

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Several tests index into these lines. New definitions go in at index 2, before the empty line
// above the marker, and the counters stand at indices 6 and 7. Adding or moving a line here shifts
// those expectations.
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

// IsNew is what makes a button's command a candidate for a definition. A plain ButtonEntry::Button
// is passed over even if nothing defines its command.
ButtonEntry NewButton(const std::string& command) {
  ButtonEntry entry = ButtonEntry::Button(command);
  entry.IsNew = true;
  return entry;
}

// Diagnostics recorded while a test runs.
struct Diagnostics {
  std::vector<std::pair<std::string, int>> logged;
  Diagnostics() {
    // The hook captures this object's address, so the object must stay where it is for as long as
    // the hook is set.
    SetDiagnosticHook(
        [this](const std::string& text, int severity) { logged.emplace_back(text, severity); });
  }
  // Clearing the hook keeps a later diagnostic from being written into an object that no longer
  // exists.
  ~Diagnostics() { SetDiagnosticHook(nullptr); }
};

// Each test starts with kHeader as the project header and an afxres.h that defines one command.
// Results are written to the work folder, so the project's own header stays unchanged unless a
// test rewrites it.
struct SymbolWriting : testing::Test {
  EditorFixture f;
  TempDir project;
  Diagnostics diagnostics;

  void SetUp() override {
    f.data.Write("afxres.h", "#define ID_FILE_NEW 0xE100\r\n");
    f.editor.Paths().symbolFilePath = project.Write("resource.h", EncodeText(kHeader, {}));
  }
  // Decodes the written copy, not the project's header. The detected format is dropped, so tests
  // about encoding or exact bytes read the file themselves.
  Lines Written() const {
    TextFormat format;
    return DecodeText(ReadBytes(f.WorkFile("resource.h")), format);
  }
};

TEST(ReadNextValues, TakesTheNumbersAfterTheNamesAndTheLastLine) {
  EXPECT_EQ(ReadNextValues(kHeader).command.value, 32771);
  EXPECT_EQ(ReadNextValues(kHeader).resource.value, 129);
  // The command counter appears twice and the later line wins, giving 40000 with its trailing
  // comment ignored. A tab before the number is accepted as well.
  const NextValues later =
      ReadNextValues({"#define _APS_NEXT_COMMAND_VALUE\t32771", "_APS_NEXT_RESOURCE_VALUE 5",
                      "#define _APS_NEXT_COMMAND_VALUE 40000 // moved"});
  EXPECT_EQ(later.command.value, 40000);
  EXPECT_EQ(later.resource.value, 0) << "a name at the start of the line is not read";
}

// The valid spellings of 32774 all give the same value: 0x8006 is 8 * 4096 + 6, and octal 0100006
// is 32768 + 6. Text that is no number gives value 0 with isNumber false, which sets it apart from
// a written 0. The original text is kept in both cases.
TEST(ReadNextValues, ReadsEveryFormOfCIntegerAndTellsWhatIsNone) {
  struct Case {
    const char* written;
    long long value;
    bool isNumber;
  };
  for (const Case& c :
       {Case{"32774", 32774, true}, Case{"32774L", 32774, true}, Case{"32774u", 32774, true},
        Case{"32774UL", 32774, true}, Case{"0x8006", 32774, true}, Case{"0X8006l", 32774, true},
        Case{"0100006", 32774, true}, Case{"0", 0, true}, Case{"-1", 0, false},
        Case{"ABC", 0, false}, Case{"32774x", 0, false}, Case{"0x", 0, false}, Case{"08", 0, false},
        Case{"99999999999999999999", 0, false}, Case{"(32774)", 0, false}}) {
    const NextValue read =
        ReadNextValues({std::string("#define _APS_NEXT_COMMAND_VALUE  ") + c.written}).command;
    EXPECT_EQ(read.value, c.value) << c.written;
    EXPECT_EQ(read.isNumber, c.isNumber) << c.written;
    EXPECT_EQ(read.text, c.written);
  }
}

// A counter keeps its base, prefix, suffix and digit count: 0x00FF plus one becomes 0x0100, and
// 9ul becomes 10ul, growing by a digit only when it must.
TEST(DefineSymbols, WritesTheCountersBackInTheFormTheyHad) {
  struct Case {
    const char* read;
    std::size_t newCommands;
    const char* written;
  };
  for (const Case& c :
       {Case{"32774L", 1, "32775L"}, Case{"0x8006", 1, "0x8007"}, Case{"0x8006", 2, "0x8008"},
        Case{"0X80FE", 1, "0X80FF"}, Case{"0x800f", 1, "0x8010"}, Case{"0x00FF", 1, "0x0100"},
        Case{"0100006", 1, "0100007"}, Case{"9ul", 1, "10ul"}, Case{"32771", 1, "32772"}}) {
    const Lines header{"#define _APS_NEXT_RESOURCE_VALUE 129",
                       std::string("#define _APS_NEXT_COMMAND_VALUE ") + c.read};
    // There is always exactly one new resource, so that counter goes from 129 to 130 in each case,
    // while the number of commands varies.
    NewSymbols symbols{{"IDR_NEW"}, {}};
    for (std::size_t i = 0; i < c.newCommands; ++i)
      symbols.commands.push_back("ID_NEW_" + std::to_string(i));
    // The empty table means no value is taken, so each counter advances by exactly the number of
    // new symbols.
    const Lines written = DefineSymbols(header, symbols, ReadNextValues(header), IdTable());
    // The header has no marker, so the definitions are added after it and both counters keep their
    // indices.
    EXPECT_EQ(written[1], std::string("#define _APS_NEXT_COMMAND_VALUE ") + c.written) << c.read;
    EXPECT_EQ(written[0], "#define _APS_NEXT_RESOURCE_VALUE 130") << c.read;
  }
}

TEST_F(SymbolWriting, GivesNewButtonsTheNextCommandValues) {
  test::SetEntries(f.editor, {NewButton("ID_TOOL_A"), ButtonEntry::Separator(),
                              ButtonEntry::Button("ID_OLD"), NewButton("ID_TOOL_B")});
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  Lines expected = kHeader;
  // Two lines go in at index 2, which moves the command counter from index 7 to 9. The separator
  // and ID_OLD get no definition, so the counter rises by two, from 32771 to 32773.
  expected.insert(expected.begin() + 2,
                  {"#define ID_TOOL_A        32771", "#define ID_TOOL_B        32772"});
  expected[9] = "#define _APS_NEXT_COMMAND_VALUE         32773";
  EXPECT_EQ(Written(), expected);
  EXPECT_TRUE(f.ui.shown.empty());
  EXPECT_TRUE(diagnostics.logged.empty());
}

TEST_F(SymbolWriting, DefinesOnlySymbolsNobodyDefinesYet) {
  // Writing idfiles.txt replaces the default list, so afxres.h has to be named in it to be read.
  // The spaces and the tab around the first path check that rows are trimmed.
  f.data.Write("idfiles.txt", "  " + project.Write("extra.h", "#define ID_EXTRA 5\r\n") + "\t\r\n" +
                                  f.data.File("afxres.h") + "\r\n");
  // Only two of these need a line. The first three are defined in the header, extra.h and
  // afxres.h, ID_TWICE is defined once for both buttons, and neither a plain number nor an empty
  // command is a symbol. IDR_TOOLS is also the toolbar's own ID and is defined as a resource, not
  // as a command.
  test::SetToolbar(f.editor, 16, 15,
                   {NewButton("ID_TOOL_PEN"), NewButton("ID_EXTRA"), NewButton("ID_FILE_NEW"),
                    NewButton("ID_TWICE"), NewButton("ID_TWICE"), NewButton("40001"),
                    NewButton("IDR_TOOLS"), NewButton("")},
                   "", "IDR_TOOLS");
  // Marking the document as new makes its toolbar ID a candidate, which then takes the resource
  // value 129.
  f.editor.Document().MarkNew();
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  const Lines written = Written();
  // The toolbar's definition comes before those of the commands, and the empty line above the
  // marker stays after them.
  EXPECT_EQ(Lines(written.begin() + 2, written.begin() + 5),
            (Lines{"#define IDR_TOOLS        129", "#define ID_TWICE        32771", ""}));
  EXPECT_EQ(written[8], "#define _APS_NEXT_RESOURCE_VALUE        130");
  EXPECT_EQ(written[9], "#define _APS_NEXT_COMMAND_VALUE         32772");
}

TEST_F(SymbolWriting, WithoutNewSymbolsTheHeaderStaysAsItWas) {
  // Neither button adds a line: the first is not new, and the second is new but already defined in
  // the header.
  test::SetEntries(f.editor, {ButtonEntry::Button("ID_NEVER_DEFINED"), NewButton("ID_TOOL_PEN")});
  for (int run = 1; run <= 2; ++run) {
    ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
    // Feeding the output back in as the next input would expose anything that builds up from run
    // to run, such as an extra empty line.
    project.Write("resource.h", ReadBytes(f.WorkFile("resource.h")));
  }
  EXPECT_EQ(ReadBytes(f.WorkFile("resource.h")), EncodeText(kHeader, {}))
      << "neither counter moves, no empty line is added before the marker";
}

TEST_F(SymbolWriting, AHeaderWithoutMarkerGetsItsDefinitionsAtTheEnd) {
  const Lines header{"#define IDR_MAINFRAME 128", "#define _APS_NEXT_RESOURCE_VALUE 129",
                     "#define _APS_NEXT_COMMAND_VALUE 32771"};
  project.Write("resource.h", EncodeText(header, {}));
  test::SetEntries(f.editor, {NewButton("ID_TOOL_A")});
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  // Without a marker to go before, the definition is appended after a separating empty line, and
  // the counter above it is still advanced.
  EXPECT_EQ(Written(),
            (Lines{"#define IDR_MAINFRAME 128", "#define _APS_NEXT_RESOURCE_VALUE 129",
                   "#define _APS_NEXT_COMMAND_VALUE 32772", "", "#define ID_TOOL_A        32771"}));
}

// Here the counters stand above the place where definitions go in. The command counter must still
// end at 32772, or the next run would hand out 32771 a second time.
TEST_F(SymbolWriting, NextValuesAboveTheMarkerNeverRepeatAGivenValue) {
  const Lines header{"#define _APS_NEXT_RESOURCE_VALUE 129",
                     "#define _APS_NEXT_COMMAND_VALUE 32771", "", kNextValuesMarker};
  project.Write("resource.h", EncodeText(header, {}));
  test::SetEntries(f.editor, {NewButton("ID_TOOL_A")});
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  EXPECT_EQ(Written(),
            (Lines{"#define _APS_NEXT_RESOURCE_VALUE 129", "#define _APS_NEXT_COMMAND_VALUE 32772",
                   "#define ID_TOOL_A        32771", "", kNextValuesMarker}));
}

// No entries are set, so this also shows that the header is copied out when there is nothing to
// define.
TEST_F(SymbolWriting, KeepsTheHeadersEncodingAndLineEnds) {
  const TextFormat utf16{TextEncoding::Utf16LeBom, LineEnd::Lf, true};
  project.Write("resource.h", EncodeText(kHeader, utf16));
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  TextFormat written;
  // The decoded lines are not needed; the call is made to detect the format of the written file.
  DecodeText(ReadBytes(f.WorkFile("resource.h")), written);
  EXPECT_EQ(written.encoding, utf16.encoding);
  EXPECT_EQ(written.lineEnd, utf16.lineEnd);
}

// Compares raw bytes, since decoding and encoding again could quietly change mixed line ends or
// invalid characters. Each case joins its parts into a header and expects the same parts back,
// with only the definition added and the counters replaced.
TEST_F(SymbolWriting, ChangeOnlyTheirLinesAndKeepEveryOtherByte) {
  struct Case {
    const char* what;
    std::string before;  // the header up to the place of the new definition
    std::string middle;  // from there to the counters
    std::string counters;
    std::string after;
    std::string defined;      // what goes in at the place
    std::string newCounters;  // what the counters become
  };
  // Cuts off the two-byte order mark so that the pieces can be joined. The mark is written once by
  // hand, at the start of the header.
  const auto utf16 = [](const std::string& text) {
    return EncodeText({text}, {TextEncoding::Utf16LeBom, LineEnd::Lf, false}).substr(2);
  };
  const std::string counters =
      "#define _APS_NEXT_RESOURCE_VALUE 129\r\n"
      "#define _APS_NEXT_COMMAND_VALUE 32771\r\n";
  const std::string advanced =
      "#define _APS_NEXT_RESOURCE_VALUE 129\r\n"
      "#define _APS_NEXT_COMMAND_VALUE 32772\r\n";
  // In the first case the new line ends in CR LF like the header's first line, although the
  // counters keep their bare LF. In the second, the lone surrogate needs an explicit length of 2
  // because its first byte is zero, which would otherwise end the string. The single byte 0x41 at
  // the end is half a UTF-16 unit and has to survive.
  const Case cases[] = {
      {"a CR LF header keeps its LF lines, its 8-bit bytes and its open last line",
       "#define IDR_MAINFRAME 128\r\n// caf\xE9\n#define ID_X 5\r\n",
       "\r\n// Next default values for new objects\r\n#ifdef APSTUDIO_INVOKED\n",
       "#define _APS_NEXT_RESOURCE_VALUE 129\n#define _APS_NEXT_COMMAND_VALUE 32771\n", "#endif",
       "#define ID_TOOL_A        32771\r\n",
       "#define _APS_NEXT_RESOURCE_VALUE 129\n#define _APS_NEXT_COMMAND_VALUE 32772\n"},
      {"a UTF-16 header keeps a lone surrogate and an odd final byte",
       "\xFF\xFE" + utf16("// ") + std::string("\x00\xD8", 2) + utf16("\r\n"),
       utf16("\r\n// Next default values for new objects\r\n"), utf16(counters),
       utf16("// end\r\n") + "\x41", utf16("#define ID_TOOL_A        32771\r\n"), utf16(advanced)},
  };
  test::SetEntries(f.editor, {NewButton("ID_TOOL_A")});
  for (const Case& c : cases) {
    project.Write("resource.h", c.before + c.middle + c.counters + c.after);
    ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath)) << c.what;
    EXPECT_EQ(ReadBytes(f.WorkFile("resource.h")),
              c.before + c.defined + c.middle + c.newCounters + c.after)
        << c.what;
  }
}

TEST_F(SymbolWriting, AMissingNextValueLineIsMalformed) {
  const std::string malformed =
      "resource.h is malformed. Morvane needs both _APS_NEXT_COMMAND_VALUE and "
      "_APS_NEXT_RESOURCE_VALUE defined!";
  // The first header lacks the resource counter and the second has a command counter of 0. A zero
  // is read as a valid number but is treated here like a missing line.
  for (const Lines& header :
       {Lines{"#define _APS_NEXT_COMMAND_VALUE 32771"},
        Lines{"#define _APS_NEXT_COMMAND_VALUE 0", "#define _APS_NEXT_RESOURCE_VALUE 129"}}) {
    project.Write("resource.h", EncodeText(header, {}));
    // Both records are emptied on each pass, so that each header must produce exactly one logged
    // and one shown message of its own.
    diagnostics.logged.clear();
    f.ui.shown.clear();
    EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
    EXPECT_EQ(diagnostics.logged, (std::vector<std::pair<std::string, int>>{{malformed, 3}}));
    EXPECT_EQ(f.ui.shown, (std::vector<ScriptedUi::Shown>{{MessageKind::Error, malformed}}));
  }
}

TEST_F(SymbolWriting, AnUnopenableHeaderOrOutputIsShownAndLogged) {
  // First the input cannot be opened. After that the input is fine, but the output has no temp
  // folder to go into.
  EXPECT_FALSE(WriteIdsToResource(f.editor, project.File("other.h")));
  f.editor.Paths().tempFolder = project.File("no-folder") + "/";
  EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  ASSERT_EQ(diagnostics.logged.size(), 2u);
  EXPECT_EQ(diagnostics.logged[0], std::pair("Can't open " + project.File("other.h"), 3));
  // The work folder it could not make, in the temp folder that is not there.
  const auto& [output, level] = diagnostics.logged[1];
  // Searching backwards from position 0 makes this a test for the start of the text. Only the
  // start and the end are compared; what lies between, the work folder's own part of the path, is
  // left open.
  EXPECT_EQ(output.rfind("Can't open " + f.editor.Paths().tempFolder, 0), 0u) << output;
  EXPECT_TRUE(output.ends_with(PathSeparator() + std::string("resource.h"))) << output;
  EXPECT_EQ(level, 3);
  ASSERT_EQ(f.ui.shown.size(), 2u);
  EXPECT_EQ(f.ui.shown[0], (ScriptedUi::Shown{MessageKind::Error, diagnostics.logged[0].first}));
  EXPECT_EQ(f.ui.shown[1], (ScriptedUi::Shown{MessageKind::Error, output}));
}

TEST_F(SymbolWriting, AnUnreadableSymbolFileAsksWhetherToAbort) {
  const std::string missing = project.File("missing.h");
  f.data.Write("idfiles.txt", missing + "\r\n");
  test::SetEntries(f.editor, {NewButton("ID_FILE_NEW")});
  // An unreadable ID file gives two messages in this order: an error, then the question whether to
  // abort. Both runs below must show the same pair.
  const std::vector<ScriptedUi::Shown> asked{
      {MessageKind::Error, "Can't find " + missing + ".\nMorvane needs this file to parse IDs."},
      {MessageKind::Question,
       "Can't open " + missing + " file for IDs parsing.\nDo you want to abort?"}};

  // Answering yes stops the job, and WriteIdsToResource returns false.
  f.ui.answers = {true};
  EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  EXPECT_EQ(f.ui.shown, asked);

  f.ui.shown.clear();
  // Answering no goes on without the file. Its definitions stay unknown, so ID_EXTRA is given the
  // next command value.
  f.ui.answers = {false};
  test::SetEntries(f.editor, {NewButton("ID_EXTRA")});
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  EXPECT_EQ(f.ui.shown, asked);
  EXPECT_EQ(Written()[2], "#define ID_EXTRA        32771") << "what the file defines is not known";
  // This record is not cleared between the runs, so it holds one default for each of the two
  // questions.
  EXPECT_EQ(f.ui.questionDefaults, (std::vector<bool>{false, false}))
      << "No, go on, is the default";
}

// Image list mode refuses without a message, while a missing header in script mode shows one.
// Neither leaves a file in the work folder.
TEST_F(SymbolWriting, NothingIsWrittenInImageListModeOrWithoutTheHeader) {
  f.editor.SetMode(OpenMode::ImageList);
  EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  EXPECT_TRUE(f.ui.shown.empty());
  f.editor.SetMode(OpenMode::Script);
  f.editor.Paths().symbolFilePath = project.File("gone.h");
  EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  EXPECT_EQ(f.ui.shown.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(f.WorkFile("resource.h")));
}

// A counter may point at a value that is already in use. Commands start at 32774, but the header
// uses 32774 and 32775 and extra.h uses 0x8008, which is 32776, so the first free value is 32777.
// For resources, 130L takes 130 and IDR_TOOLS gets 131.
TEST_F(SymbolWriting, NewValuesSkipEveryValueADefinitionUses) {
  const Lines header{"#define ID_CANCEL_EDIT_SRVR 32774",
                     "#define ID_IN_PARENTHESES (32775)",
                     "#define IDR_TAKEN 130L",
                     "",
                     kNextValuesMarker,
                     "#define _APS_NEXT_RESOURCE_VALUE 130",
                     "#define _APS_NEXT_COMMAND_VALUE 32774"};
  project.Write("resource.h", EncodeText(header, {}));
  f.data.Write("idfiles.txt", project.Write("extra.h", "#define ID_EXTRA 0x8008\r\n") + "\r\n");
  test::SetToolbar(f.editor, 16, 15, {NewButton("ID_TOOL_A"), NewButton("ID_TOOL_B")}, "",
                   "IDR_TOOLS");
  f.editor.Document().MarkNew();
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  const Lines written = Written();
  EXPECT_EQ(Lines(written.begin() + 3, written.begin() + 6),
            (Lines{"#define IDR_TOOLS        131", "#define ID_TOOL_A        32777",
                   "#define ID_TOOL_B        32778"}));
  // Each counter ends one past the last value handed out, not merely raised by the number of new
  // symbols.
  EXPECT_EQ(written.back(), "#define _APS_NEXT_COMMAND_VALUE 32779");
  EXPECT_EQ(written[written.size() - 2], "#define _APS_NEXT_RESOURCE_VALUE 132");
}

// A counter that is present but unreadable gets its own message, different from the malformed one,
// quoting the text as written and the header's name in its real case.
TEST_F(SymbolWriting, ACounterThatIsNoNumberStopsWithTheHeadersRealName) {
  struct Case {
    const char* command;
    const char* resource;
    const char* message;
  };
  for (const Case& c :
       {Case{"-1", "129", "The next command value in Resource.h is not a number: -1"},
        Case{"32771", "12x", "The next resource value in Resource.h is not a number: 12x"}}) {
    // On a file system that ignores case, writing Resource.h over an existing resource.h would
    // keep the old spelling, so the old file is removed first.
    fs::remove(project.File("resource.h"));
    f.editor.Paths().symbolFilePath = project.Write(
        "Resource.h", EncodeText({std::string("#define _APS_NEXT_COMMAND_VALUE ") + c.command,
                                  std::string("#define _APS_NEXT_RESOURCE_VALUE ") + c.resource},
                                 {}));
    f.ui.shown.clear();
    test::SetEntries(f.editor, {NewButton("ID_TOOL_A")});
    EXPECT_FALSE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath)) << c.message;
    EXPECT_EQ(f.ui.shown, (std::vector<ScriptedUi::Shown>{{MessageKind::Error, c.message}}));
    // The counters are checked before any output is made, so a refused header leaves no file
    // behind.
    EXPECT_FALSE(fs::exists(f.WorkFile("Resource.h")));
  }
}

TEST_F(SymbolWriting, TheFrameworksCommandsAreKnownWithoutItsHeader) {
  // With no idfiles.txt the list falls back to afxres.h in the data folder. Removing that file
  // leaves the built-in commands as the only source for these names.
  fs::remove(f.data.File("afxres.h"));
  test::SetEntries(f.editor, {NewButton("ID_FILE_SAVE"), NewButton("ID_EDIT_PASTE"),
                              NewButton("ID_VIEW_TOOLBAR"), NewButton("ID_WINDOW_NEW"),
                              NewButton("ID_HELP_INDEX"), NewButton("ID_APP_ABOUT"),
                              NewButton("ID_FILE_MRU_FILE16"), NewButton("ID_TOOL_A")});
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  EXPECT_TRUE(f.ui.shown.empty()) << "the default entry, missing, is skipped silently";
  const Lines written = Written();
  // Of the eight new buttons only ID_TOOL_A is unknown, so it takes the first command value and
  // the empty line follows directly.
  EXPECT_EQ(Lines(written.begin() + 2, written.begin() + 4),
            (Lines{"#define ID_TOOL_A        32771", ""}));
}

// A listed afxres.h, found here under an upper-case name, takes the place of the built-in
// commands. It defines only ID_FILE_NEW, so ID_EDIT_COPY is no longer known and receives a
// definition.
TEST_F(SymbolWriting, AListedAfxresWinsOverTheBuiltInCommands) {
  const std::string afxres = project.Write("AFXRES.H", "#define ID_FILE_NEW 0xE100\r\n");
  f.data.Write("idfiles.txt", afxres + "\r\n");
  test::SetEntries(f.editor, {NewButton("ID_FILE_NEW"), NewButton("ID_EDIT_COPY")});
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  EXPECT_EQ(Written()[2], "#define ID_EDIT_COPY        32771");
  EXPECT_EQ(Written()[3], "");
}

// The path is the same one the fallback would use, but naming it in idfiles.txt makes its absence
// worth an error and a question. No answer is queued, and the job still goes on to succeed.
TEST_F(SymbolWriting, AListedFileThatIsMissingStillAsks) {
  const std::string listed = f.data.File("afxres.h");
  f.data.Write("idfiles.txt", listed + "\r\n");
  fs::remove(listed);
  ASSERT_TRUE(WriteIdsToResource(f.editor, f.editor.Paths().symbolFilePath));
  ASSERT_EQ(f.ui.shown.size(), 2u);
  EXPECT_EQ(f.ui.shown[1].text,
            "Can't open " + listed + " file for IDs parsing.\nDo you want to abort?");
  EXPECT_EQ(f.ui.questionDefaults, std::vector<bool>{false});
}

// Without idfiles.txt the result is the single afxres.h path, even though that file does not exist
// here, and nothing is shown.
TEST(GetIdFileList, ReadsTheListOrFallsBackToAfxres) {
  TempDir data;
  ScriptedUi ui;
  std::vector<std::string> files;
  ASSERT_TRUE(GetIdFileList(data.Folder(), files, ui));
  EXPECT_EQ(files, (std::vector<std::string>{data.File("afxres.h")}));

  data.Write("idfiles.txt", " /a/one.h \r\n\r\n\t/b/two.h\r\n");
  files.clear();
  ASSERT_TRUE(GetIdFileList(data.Folder(), files, ui));
  // Spaces and tabs around a path are removed, but an empty row in the middle stays in the list as
  // an empty string.
  EXPECT_EQ(files, (std::vector<std::string>{"/a/one.h", "", "/b/two.h"}));
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace morvane
