/*
 * Drives WriteHeaderSymbols, which defines symbols for new buttons and a new bitmap in a copy of
 * the project's header and moves the two next-value counters on. The header lies in one folder and
 * the result, under the same name, goes to another, where its bytes or lines are compared along
 * with the messages shown. Names already defined come in through an IdTable, which decides what
 * still needs a symbol and which values are taken. The parameterised cases cover the values handed
 * out; the plain tests cover unchanged headers, unusable counters, files that won't open and a
 * full range.
 */
#include "rcwrite/symbol_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/scripted_ui.h"
#include "rcread/symbol_reader.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using Lines = std::vector<std::string>;

const char kCommandWarning[] =
    "The next command value of resource.h would pass 0xDFFF, where the framework's values begin: "
    "it starts again at the lowest free value from 0x8000.";
const char kResourceWarning[] =
    "The next resource value of resource.h would pass 0x7FFF, the resource editor's last: it "
    "starts again at the lowest free value from 1.";

// The resource counter comes first. The value test relies on this order when it takes the first
// two lines of the result for the counters.
Lines Header(const std::string& resource, const std::string& command) {
  return {"#define _APS_NEXT_RESOURCE_VALUE " + resource,
          "#define _APS_NEXT_COMMAND_VALUE " + command};
}

struct ValueCase {
  // Reaches a failure report through PrintTo. It can't serve as the test's name, which takes no
  // spaces, so the suite names its cases by index.
  const char* what;
  Lines known;  // definitions the project has
  std::string resourceCounter;
  std::string commandCounter;
  // Read as a flag: any number but 0 asks for the one resource IDR_NEW. The command count below is
  // a real count, with one button made for each.
  std::size_t resources;
  std::size_t commands;
  // The other way round from the file, where the counters keep their place at the top and the
  // definitions follow a blank line at the end.
  Lines expected;  // the definitions written, then the two counters
  std::vector<ScriptedUi::Shown> shown = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValueCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << c.what;
}

class HandedOutValues : public ::testing::TestWithParam<ValueCase> {};

// Through the file writer, which tells the person when a counter starts again.
TEST_P(HandedOutValues, AreSixteenBitIdsInTheirRange) {
  const ValueCase& c = GetParam();
  test::TempDir dir;
  const std::string header =
      dir.Write("resource.h", EncodeText(Header(c.resourceCounter, c.commandCounter), {}));
  // The known definitions reach the writer through this table alone; the header on disk holds
  // nothing but the counters.
  IdTable known;
  AddDefinedNames(c.known, known);
  std::vector<ButtonEntry> buttons;
  for (std::size_t i = 0; i < c.commands; ++i) {
    buttons.push_back(ButtonEntry::Button("ID_NEW_" + std::to_string(i)));
    // Without this mark the button counts as one read from the script, and no symbol is defined
    // for it.
    buttons.back().IsNew = true;
  }
  ScriptedUi ui;
  const test::TempDir temp;
  ASSERT_TRUE(
      WriteHeaderSymbols(header, temp.Folder(), buttons, c.resources ? "IDR_NEW" : "", known, ui));
  TextFormat format;
  const Lines written = DecodeText(test::ReadBytes(temp.File("resource.h")), format);
  EXPECT_EQ(Lines(written.begin() + 2, written.end()),
            Lines(c.expected.begin(), c.expected.end() - 2));
  EXPECT_EQ(Lines(written.begin(), written.begin() + 2),
            Lines(c.expected.end() - 2, c.expected.end()));
  EXPECT_EQ(ui.shown, c.shown);
}

// A value is taken by its low 16 bits: -32757 is 65536 - 32757 = 32779, the counter's own value,
// and the cast takes 32780, so the new button gets 32781. Likewise 0x10002 takes resource value 2
// and IDR_ONE takes 1, so IDR_NEW gets 3. After 57342 and 57343 the third button starts again at
// 32768, which leaves the counter at 32769. Handing out 57343 alone already restarts the counter,
// and there it skips 32768 because ID_LOW has it. A counter in hex is written back in hex: 0xE000
// becomes 0x8001.
INSTANTIATE_TEST_SUITE_P(
    Counters, HandedOutValues,
    ::testing::Values(
        ValueCase{
            "new buttons take the next values; the counter ends one past the last",
            {},
            "129",
            "32771",
            0,
            2,
            {"", "#define ID_NEW_0        32771", "#define ID_NEW_1        32772",
             "#define _APS_NEXT_RESOURCE_VALUE 129", "#define _APS_NEXT_COMMAND_VALUE 32773"}},
        ValueCase{"a new resource moves the resource counter alone",
                  {},
                  "129",
                  "32771",
                  1,
                  0,
                  {"", "#define IDR_NEW        129", "#define _APS_NEXT_RESOURCE_VALUE 130",
                   "#define _APS_NEXT_COMMAND_VALUE 32771"}},
        ValueCase{"a counter past 0xFFFF's edge starts again at the lowest free command value",
                  {"#define ID_LOW 32768"},
                  "129",
                  "65534",
                  0,
                  3,
                  {"", "#define ID_NEW_0        32769", "#define ID_NEW_1        32770",
                   "#define ID_NEW_2        32771", "#define _APS_NEXT_RESOURCE_VALUE 129",
                   "#define _APS_NEXT_COMMAND_VALUE 32772"},
                  {{MessageKind::Warning, kCommandWarning}}},
        ValueCase{"a counter in the framework's range hands out none of its values",
                  {},
                  "129",
                  "0xE000",
                  0,
                  1,
                  {"", "#define ID_NEW_0        32768", "#define _APS_NEXT_RESOURCE_VALUE 129",
                   "#define _APS_NEXT_COMMAND_VALUE 0x8001"},
                  {{MessageKind::Warning, kCommandWarning}}},
        ValueCase{"values that run past 0xDFFF go on from 0x8000",
                  {},
                  "129",
                  "57342",
                  0,
                  3,
                  {"", "#define ID_NEW_0        57342", "#define ID_NEW_1        57343",
                   "#define ID_NEW_2        32768", "#define _APS_NEXT_RESOURCE_VALUE 129",
                   "#define _APS_NEXT_COMMAND_VALUE 32769"},
                  {{MessageKind::Warning, kCommandWarning}}},
        ValueCase{"the last value of the range handed out: the counter starts again",
                  {"#define ID_LOW 32768"},
                  "129",
                  "57343",
                  0,
                  1,
                  {"", "#define ID_NEW_0        57343", "#define _APS_NEXT_RESOURCE_VALUE 129",
                   "#define _APS_NEXT_COMMAND_VALUE 32769"},
                  {{MessageKind::Warning, kCommandWarning}}},
        ValueCase{"a value used as a negative number is the same 16-bit ID",
                  {"#define ID_OLD -32757", "#define ID_CAST ((UINT)32780)"},
                  "129",
                  "32779",
                  0,
                  1,
                  {"", "#define ID_NEW_0        32781", "#define _APS_NEXT_RESOURCE_VALUE 129",
                   "#define _APS_NEXT_COMMAND_VALUE 32782"}},
        ValueCase{"a resource counter past 0x7FFF starts again at the lowest free value from 1",
                  {"#define IDR_ONE 1", "#define IDR_TWO 0x10002"},
                  "32768",
                  "32771",
                  1,
                  0,
                  {"", "#define IDR_NEW        3", "#define _APS_NEXT_RESOURCE_VALUE 4",
                   "#define _APS_NEXT_COMMAND_VALUE 32771"},
                  {{MessageKind::Warning, kResourceWarning}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// What a header holds, as the person wrote it: lines ending as they please, counters in hex and
// with suffixes, a last line without end.
const std::string kOddHeader =
    "#define IDR_MAINFRAME 128\r\n#define ID_KNOWN 32771\n\r\n"
    "// Next default values for new objects\r\n#ifdef APSTUDIO_INVOKED\r\n"
    "#define _APS_NEXT_RESOURCE_VALUE  0x81\r\n#define _APS_NEXT_COMMAND_VALUE\t32772L \r\n"
    "#endif";

// The table is filled from the header's own text, so ID_KNOWN and IDR_MAINFRAME count as defined.
// The header must still arrive in the temp folder, as an exact copy with its mixed line ends and
// odd counter spellings.
TEST(HeaderSymbols, NothingToDefineLeavesTheHeaderByteForByte) {
  struct Case {
    const char* what;
    std::string header;
    std::vector<ButtonEntry> buttons;
    std::string newBitmapId;
  };
  // Marked as new although the header defines its symbol: the mark alone must not bring a second
  // definition.
  ButtonEntry known = ButtonEntry::Button("ID_KNOWN");
  known.IsNew = true;
  // The reverse: ID_NEVER_DEFINED has no symbol in the table, but it isn't marked as new, so it
  // gets none.
  const std::vector<ButtonEntry> read{ButtonEntry::Button("ID_NEVER_DEFINED"),
                                      ButtonEntry::Separator()};
  // In the last case 40000 lies past 0x7FFF, which is 32767, and 0xE000 past 0xDFFF. As no value
  // is asked for, neither counter is moved and no warning appears.
  const Case cases[] = {
      {"buttons read from the script", kOddHeader, read, ""},
      {"a new button whose symbol the project has", kOddHeader, {known}, ""},
      {"a new toolbar whose bitmap the project has", kOddHeader, {known}, "IDR_MAINFRAME"},
      {"a counter past its range with nothing to hand out",
       "#define _APS_NEXT_RESOURCE_VALUE 40000\n#define _APS_NEXT_COMMAND_VALUE 0xE000\n", read,
       ""},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string header = dir.Write("Resource.h", c.header);
    TextFormat format;
    IdTable table;
    AddDefinedNames(DecodeText(c.header, format), table);
    ScriptedUi ui;
    const test::TempDir temp;
    ASSERT_TRUE(WriteHeaderSymbols(header, temp.Folder(), c.buttons, c.newBitmapId, table, ui))
        << c.what;
    EXPECT_EQ(test::ReadBytes(temp.File("Resource.h")), c.header) << c.what;
    EXPECT_TRUE(ui.shown.empty()) << c.what;
  }
}

TEST(HeaderSymbols, AHeaderWithoutUsableCountersIsToldByItsName) {
  // One message serves for a counter that is missing, zero or without a value. Text that doesn't
  // read as a number to its end, such as 32x, gets a message of its own that quotes it.
  const std::string malformed =
      "Resource.h is malformed. Morvane needs both _APS_NEXT_COMMAND_VALUE and "
      "_APS_NEXT_RESOURCE_VALUE defined!";
  struct Case {
    const char* what;
    std::string header;
    std::string shown;
  };
  const Case cases[] = {
      {"no command counter", "#define _APS_NEXT_RESOURCE_VALUE 129\n", malformed},
      {"no resource counter", "#define _APS_NEXT_COMMAND_VALUE 32771\n", malformed},
      {"a zero counter",
       "#define _APS_NEXT_RESOURCE_VALUE 0\n#define _APS_NEXT_COMMAND_VALUE 32771\n", malformed},
      {"a counter without value",
       "#define _APS_NEXT_RESOURCE_VALUE 129\n#define _APS_NEXT_COMMAND_VALUE\n", malformed},
      {"a counter that is no number",
       "#define _APS_NEXT_RESOURCE_VALUE 129\n#define _APS_NEXT_COMMAND_VALUE 32x\n",
       "The next command value in Resource.h is not a number: 32x"},
  };
  ButtonEntry button = ButtonEntry::Button("ID_NEW");
  button.IsNew = true;
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string header = dir.Write("Resource.h", c.header);
    ScriptedUi ui;
    const test::TempDir temp;
    EXPECT_FALSE(WriteHeaderSymbols(header, temp.Folder(), {button}, "", IdTable(), ui)) << c.what;
    EXPECT_EQ(ui.shown, (std::vector<ScriptedUi::Shown>{{MessageKind::Error, c.shown}})) << c.what;
    // The refusal has to come before the output file is made, so that no half-done header is left
    // in the temp folder.
    EXPECT_FALSE(std::filesystem::exists(temp.File("Resource.h"))) << c.what;
  }
}

TEST(HeaderSymbols, AFileItCannotOpenIsToldWithItsPath) {
  test::TempDir dir;
  const std::string header = dir.Write("Resource.h", EncodeText(Header("129", "32771"), {}));
  const std::string missing = dir.File("gone.h");
  // The slash belongs to the folder's name here, since the expected path is the folder and the
  // file name simply joined.
  const std::string noFolder = dir.File("no-folder") + "/";
  struct Case {
    std::string header;
    std::string tempFolder;
    std::string path;  // the file told of
  };
  // The first case fails on reading the header, the second on creating the output in a folder that
  // doesn't exist. Neither has a symbol to define, so both files are opened even when there is
  // nothing to add.
  for (const Case& c :
       {Case{missing, dir.Folder(), missing}, Case{header, noFolder, noFolder + "Resource.h"}}) {
    ScriptedUi ui;
    EXPECT_FALSE(WriteHeaderSymbols(c.header, c.tempFolder, {}, "", IdTable(), ui)) << c.path;
    EXPECT_EQ(ui.shown,
              (std::vector<ScriptedUi::Shown>{{MessageKind::Error, "Can't open " + c.path}}));
  }
}

// Takes all 0xDFFF - 0x8000 + 1 = 24576 command values, so the search for a free one has to end
// with an error instead of going round the range for ever. The counter itself, 32768, is a valid
// start.
TEST(HandedOutValues, AFullRangeIsRefused) {
  Lines known;
  for (long long value = 0x8000; value <= 0xDFFF; ++value) {
    known.push_back("#define ID_" + std::to_string(value) + " " + std::to_string(value));
  }
  test::TempDir dir;
  const std::string header = dir.Write("resource.h", EncodeText(Header("129", "32768"), {}));
  IdTable table;
  AddDefinedNames(known, table);
  std::vector<ButtonEntry> buttons{ButtonEntry::Button("ID_NEW")};
  buttons[0].IsNew = true;
  ScriptedUi ui;
  const test::TempDir temp;
  EXPECT_FALSE(WriteHeaderSymbols(header, temp.Folder(), buttons, "", table, ui));
  EXPECT_EQ(ui.shown, (std::vector<ScriptedUi::Shown>{
                          {MessageKind::Error,
                           "resource.h has no free command value left from 0x8000 to 0xDFFF."}}));
}

}  // namespace
}  // namespace morvane
