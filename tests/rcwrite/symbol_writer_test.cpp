#include "rcwrite/symbol_writer.h"

#include <gtest/gtest.h>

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

Lines Header(const std::string& resource, const std::string& command) {
  return {"#define _APS_NEXT_RESOURCE_VALUE " + resource,
          "#define _APS_NEXT_COMMAND_VALUE " + command};
}

struct ValueCase {
  const char* what;
  Lines known;  // definitions the project has
  std::string resourceCounter;
  std::string commandCounter;
  std::size_t resources;
  std::size_t commands;
  Lines expected;  // the definitions written, then the two counters
  std::vector<ScriptedUi::Shown> shown = {};
};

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
  IdTable known;
  AddDefinedNames(c.known, known);
  std::vector<ButtonEntry> buttons;
  for (std::size_t i = 0; i < c.commands; ++i) {
    buttons.push_back(ButtonEntry::Button("ID_NEW_" + std::to_string(i)));
    buttons.back().IsNew = 1;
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

INSTANTIATE_TEST_SUITE_P(
    Counters, HandedOutValues,
    ::testing::Values(
        ValueCase{"a counter past 0xFFFF's edge starts again at the lowest free command value",
                  {"#define ID_LOW 32768"},
                  "129",
                  "65534",
                  0,
                  3,
                  {"", "#define ID_NEW_0        32769", "#define ID_NEW_1        32770",
                   "#define ID_NEW_2        32771", "#define _APS_NEXT_RESOURCE_VALUE 130",
                   "#define _APS_NEXT_COMMAND_VALUE 32773"},
                  {{MessageKind::Warning, kCommandWarning}}},
        ValueCase{"a counter in the framework's range hands out none of its values",
                  {},
                  "129",
                  "0xE000",
                  0,
                  1,
                  {"", "#define ID_NEW_0        32768", "#define _APS_NEXT_RESOURCE_VALUE 130",
                   "#define _APS_NEXT_COMMAND_VALUE 0x8002"},
                  {{MessageKind::Warning, kCommandWarning}}},
        ValueCase{"values that run past 0xDFFF go on from 0x8000",
                  {},
                  "129",
                  "57342",
                  0,
                  3,
                  {"", "#define ID_NEW_0        57342", "#define ID_NEW_1        57343",
                   "#define ID_NEW_2        32768", "#define _APS_NEXT_RESOURCE_VALUE 130",
                   "#define _APS_NEXT_COMMAND_VALUE 32770"},
                  {{MessageKind::Warning, kCommandWarning}}},
        ValueCase{"a counter that would pass 0xDFFF with nothing to hand out starts again too",
                  {"#define ID_LOW 32768"},
                  "129",
                  "57343",
                  0,
                  0,
                  {"#define _APS_NEXT_RESOURCE_VALUE 130", "#define _APS_NEXT_COMMAND_VALUE 32769"},
                  {{MessageKind::Warning, kCommandWarning}}},
        ValueCase{"a value used as a negative number is the same 16-bit ID",
                  {"#define ID_OLD -32757", "#define ID_CAST ((UINT)32780)"},
                  "129",
                  "32779",
                  0,
                  1,
                  {"", "#define ID_NEW_0        32781", "#define _APS_NEXT_RESOURCE_VALUE 130",
                   "#define _APS_NEXT_COMMAND_VALUE 32783"}},
        ValueCase{"a resource counter past 0x7FFF starts again at the lowest free value from 1",
                  {"#define IDR_ONE 1", "#define IDR_TWO 0x10002"},
                  "32768",
                  "32771",
                  1,
                  0,
                  {"", "#define IDR_NEW        3", "#define _APS_NEXT_RESOURCE_VALUE 5",
                   "#define _APS_NEXT_COMMAND_VALUE 32772"},
                  {{MessageKind::Warning, kResourceWarning}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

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
  buttons[0].IsNew = 1;
  ScriptedUi ui;
  const test::TempDir temp;
  EXPECT_FALSE(WriteHeaderSymbols(header, temp.Folder(), buttons, "", table, ui));
  EXPECT_EQ(ui.shown, (std::vector<ScriptedUi::Shown>{
                          {MessageKind::Error,
                           "resource.h has no free command value left from 0x8000 to 0xDFFF."}}));
}

}  // namespace
}  // namespace morvane
