/*
 * Checks what ParseToolbarResource makes of a script: sizes, entries, bitmap path, result and
 * messages. A table of ParseCase rows feeds one parameterized test, which writes a row's script to
 * a temporary folder, parses it for IDR_MAINFRAME and compares the outcome field by field. Two
 * further tests take malformed header sizes and a script that cannot be opened. The rows share the
 * block text and the messages defined above the table, so a change to one of these constants
 * reaches many expectations at once.
 */
#include "rcread/toolbar_parser.h"

#include <gtest/gtest.h>

#include "base/scripted_ui.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using test::TempDir;

// Flattens the entries in order into one string: a button gives its command and a semicolon, a
// separator a bare bar. The three entries of kBlock read ID_FILE_NEW;|ID_APP_ABOUT;.
std::string Entries(const ToolbarResource& resource) {
  std::string text;
  for (const ButtonEntry& e : resource.entries) text += e.IsSeparator() ? "|" : e.Command + ";";
  return text;
}

// One row of the table. Rows are filled in by position, so swapping two fields of the same type
// here would still compile and silently change what the rows expect.
struct ParseCase {
  const char* name;
  std::string script;
  // Bad sizes, a block that is not closed and an absent ID all give false. So does a broken second
  // block of the ID, even though the first one was complete.
  bool parsed;
  // Zero is refused as a width but not as a height, and a negative width is taken: the sizes -16,
  // 0 parse, 0, 15 do not.
  int width;
  // Compared after a failure too: TOOLBAR 0, 15 fails and still leaves 15 here, so a caller must
  // go by the result and not by the sizes.
  int height;
  // Left empty by the failed rows, together with the entries and the bitmap path.
  std::string toolbarId;
  // In the form Entries gives. A button within #ifdef WITH_NEW counts, because a condition on an
  // unknown symbol may hold; one in a comment or an #if 0 does not.
  std::string entries;
  // Kept as the script spells it, doubled backslashes included. A bitmap line in the same language
  // section as the block wins; without one there, the script's last one for the ID is taken: b.bmp
  // from under LANGUAGE 12, 1 for a toolbar under 9, 1, not a.bmp from the top. Empty if the
  // script has no such line, which is no failure.
  std::string bitmapPath;
  // Order matters in the comparison. Bad sizes give the parse warning and then the not-found
  // message; a block left open gives the warning alone, and an ID without a header the not-found
  // message alone.
  std::vector<ScriptedUi::Shown> shown;
};

const std::string kBitmap = "IDR_MAINFRAME BITMAP \"res\\\\Toolbar.bmp\"\r\n";
const std::string kBlock =
    "BEGIN\r\n    BUTTON ID_FILE_NEW\r\n    SEPARATOR\r\n    BUTTON ID_APP_ABOUT\r\nEND\r\n";
const ScriptedUi::Shown kNotFound{MessageKind::Information,
                                  "Toolbar IDR_MAINFRAME not found on specified resource file."};
const ScriptedUi::Shown kParseWarning{MessageKind::Warning,
                                      "The resource file can't be correctly parsed.\nAborting."};
// Goes with a successful parse that returns the first block. The number is part of the text, so it
// fits scripts with exactly two blocks of the ID.
const ScriptedUi::Shown kTwoBlocks{
    MessageKind::Information,
    "The resource file holds 2 blocks of toolbar IDR_MAINFRAME.\nThe first one is read."};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase; without it a failing row would be printed as raw bytes and not by its name.
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

class ToolbarParser : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ToolbarParser, ReadsTheToolbar) {
  const ParseCase& c = GetParam();
  TempDir dir;
  const std::string script = dir.Write("app.rc", c.script);
  // Fresh for each row, so what is expected after a failure are the defaults, except where parsing
  // got far enough to set a field.
  ToolbarResource resource;
  ScriptedUi ui;
  EXPECT_EQ(ParseToolbarResource(script, "IDR_MAINFRAME", resource, ui), c.parsed);
  EXPECT_EQ(resource.buttonWidth, c.width);
  EXPECT_EQ(resource.buttonHeight, c.height);
  EXPECT_EQ(resource.toolbarId, c.toolbarId);
  EXPECT_EQ(Entries(resource), c.entries);
  EXPECT_EQ(resource.bitmapPath, c.bitmapPath);
  EXPECT_EQ(ui.shown, c.shown);
}

// Many rows turn on where a block ends. It closes at its own END or brace; the end of the file,
// another resource's header, a line such as BUTTON ID_A, ID_B, or an #endif whose #if stands above
// the header leaves it open. Conditions are judged as for the resource compiler: blocks in #if 0
// or under APSTUDIO_INVOKED are skipped, and the #else of an #if 0 is read. Names must match whole
// and in case, so idr_mainframe and IDR_MAINFRAMEX both miss.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ToolbarParser,
    ::testing::Values(
        ParseCase{"typical",
                  kBitmap + "IDR_MAINFRAME TOOLBAR 16, 15\r\n" + kBlock,
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "res\\\\Toolbar.bmp",
                  {}},
        ParseCase{"old dialect",
                  "IDR_MAINFRAME BITMAP  MOVEABLE PURE   \"res\\\\t.bmp\"\r\n"
                  "IDR_MAINFRAME TOOLBAR DISCARDABLE  16, 15\r\n" +
                      kBlock,
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "res\\\\t.bmp",
                  {}},
        ParseCase{"tabs and no blank after the comma",
                  "IDR_MAINFRAME\tTOOLBAR\t24,22\r\n" + kBlock,
                  true,
                  24,
                  22,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "",
                  {}},
        ParseCase{"negative width, zero height",
                  "IDR_MAINFRAME TOOLBAR -16, 0\r\n" + kBlock,
                  true,
                  -16,
                  0,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "",
                  {}},
        ParseCase{"zero width",
                  "IDR_MAINFRAME TOOLBAR 0, 15\r\n" + kBlock,
                  false,
                  0,
                  15,
                  "",
                  "",
                  "",
                  {kParseWarning, kNotFound}},
        ParseCase{"sizes written in hex, the size on the header line's own comment ignored",
                  "IDR_MAINFRAME TOOLBAR 0x10, 0xF // 32, 32\r\n" + kBlock,
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "",
                  {}},
        ParseCase{"two blocks: the first one is read, and the count is told",
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_A\r\nEND\r\n"
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_B\r\nEND\r\n",
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_A;",
                  "",
                  {kTwoBlocks}},
        ParseCase{"each language's block takes the bitmap line of its own language",
                  "LANGUAGE 9, 1\r\nIDR_MAINFRAME BITMAP \"res\\\\en.bmp\"\r\n"
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_A\r\nEND\r\n"
                  "LANGUAGE 12, 1\r\nIDR_MAINFRAME BITMAP \"res\\\\fr.bmp\"\r\n"
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_A\r\nEND\r\n",
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_A;",
                  "res\\\\en.bmp",
                  {kTwoBlocks}},
        ParseCase{"without a bitmap line in its language, the script's last one",
                  "IDR_MAINFRAME BITMAP \"res\\\\a.bmp\"\r\nLANGUAGE 9, 1\r\n"
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\n" +
                      kBlock + "LANGUAGE 12, 1\r\nIDR_MAINFRAME BITMAP \"res\\\\b.bmp\"\r\n",
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "res\\\\b.bmp",
                  {}},
        ParseCase{"a block in braces ends at its brace, not in the next toolbar",
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\n{\r\n    BUTTON ID_A\r\n}\r\n"
                  "IDR_OTHER TOOLBAR 16, 15\r\nBEGIN\r\n    BUTTON ID_B\r\nEND\r\n",
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_A;",
                  "",
                  {}},
        ParseCase{"keywords in any case; comments, blank lines and directives around them",
                  "IDR_MAINFRAME toolbar 16, 15 // main\r\n// the buttons:\r\n\r\n"
                  "begin /* open */\r\n#ifdef WITH_NEW\r\n  Button ID_NEW\r\n#endif\r\n"
                  "  separator\r\n\r\n  /* BUTTON ID_OLD */ button\tID_A\r\n  End\r\n"
                  "IDR_OTHER TOOLBAR 16, 15\r\nBEGIN\r\n    BUTTON ID_B\r\nEND\r\n",
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_NEW;|ID_A;",
                  "",
                  {}},
        ParseCase{"a block without END up to the end of the file is not closed",
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_A\r\n",
                  false,
                  0,
                  0,
                  "",
                  "",
                  "",
                  {kParseWarning}},
        ParseCase{"a block that another resource interrupts is not closed",
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_A\r\n"
                  "IDR_OTHER TOOLBAR 16, 15\r\nBEGIN\r\nSEPARATOR\r\nBUTTON ID_B\r\nEND\r\n",
                  false,
                  0,
                  0,
                  "",
                  "",
                  "",
                  {kParseWarning}},
        ParseCase{"an entry that is no BUTTON or SEPARATOR line leaves the block open",
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_A, ID_B\r\nEND\r\n",
                  false,
                  0,
                  0,
                  "",
                  "",
                  "",
                  {kParseWarning}},
        ParseCase{"a broken later block of the ID fails the first too",
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\n" + kBlock +
                      "IDR_MAINFRAME TOOLBAR 16, 15\r\n{\r\nBUTTON ID_A\r\n",
                  false,
                  0,
                  0,
                  "",
                  "",
                  "",
                  {kParseWarning}},
        ParseCase{"a bitmap file named TOOLBAR after the block is no header",
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\n" + kBlock +
                      "IDR_MAINFRAME BITMAP \"res\\\\TOOLBAR.bmp\"\r\n",
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "res\\\\TOOLBAR.bmp",
                  {}},
        ParseCase{"quoted path with blanks stays whole",
                  "IDR_MAINFRAME BITMAP \"res\\\\my bar.bmp\"\r\nIDR_MAINFRAME TOOLBAR 16, 15\r\n" +
                      kBlock,
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "res\\\\my bar.bmp",
                  {}},
        ParseCase{
            "comments are not entries",
            "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\n// BUTTON ID_OLD\r\nBUTTON ID_A // first\r\n"
            "/* SEPARATOR\r\nBUTTON ID_GONE */ BUTTON ID_B\r\n/* BUTTON ID_X */\r\nEND\r\n",
            true,
            16,
            15,
            "IDR_MAINFRAME",
            "ID_A;ID_B;",
            "",
            {}},
        ParseCase{"a block in a comment before the live one is not read",
                  "/*\r\nIDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_OLD\r\nEND\r\n*/\r\n"
                  "IDR_MAINFRAME TOOLBAR 24, 22\r\n" +
                      kBlock,
                  true,
                  24,
                  22,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "",
                  {}},
        ParseCase{"blocks in #if 0 and in APSTUDIO_INVOKED are not the compiler's",
                  "#if 0\r\nIDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_OLD\r\nEND\r\n"
                  "#endif\r\n#ifdef APSTUDIO_INVOKED\r\nIDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\n"
                  "BUTTON ID_STUDIO\r\nEND\r\n#endif\r\n" +
                      kBitmap + "#if (0)\r\nIDR_MAINFRAME BITMAP \"res\\\\old.bmp\"\r\n#endif\r\n" +
                      "IDR_MAINFRAME TOOLBAR 16, 15\r\n" + kBlock,
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "res\\\\Toolbar.bmp",
                  {}},
        ParseCase{"#else of #if 0, #if 1, #ifndef APSTUDIO_INVOKED and other conditions are live",
                  "#if 0\r\nIDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_OLD\r\nEND\r\n"
                  "#else\r\n#if 1\r\n#ifndef APSTUDIO_INVOKED\r\n"
                  "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)\r\n"
                  "IDR_MAINFRAME TOOLBAR 16, 15\r\n" +
                      kBlock + "#endif\r\n#endif\r\n#endif\r\n#endif\r\n",
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "",
                  {}},
        ParseCase{"a block whose body closes a condition it did not open",
                  "#ifdef WITH_TOOLS\r\nIDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\nBUTTON ID_A\r\n"
                  "#endif\r\nEND\r\n",
                  false,
                  0,
                  0,
                  "",
                  "",
                  "",
                  {kParseWarning}},
        ParseCase{"a header and a bitmap line indented by blanks are read",
                  "  IDR_MAINFRAME BITMAP \"res\\\\Toolbar.bmp\"\r\n"
                  " \tIDR_MAINFRAME TOOLBAR 16, 15\r\n" +
                      kBlock,
                  true,
                  16,
                  15,
                  "IDR_MAINFRAME",
                  "ID_FILE_NEW;|ID_APP_ABOUT;",
                  "res\\\\Toolbar.bmp",
                  {}},
        ParseCase{"other case or other toolbars are not read",
                  "idr_mainframe TOOLBAR 16, 15\r\n" + kBlock +
                      "IDR_MAINFRAMEX TOOLBAR 16, 15\r\n" + kBlock +
                      "  IDR_MAINFRAMEX TOOLBAR 16, 15\r\n" + kBlock,
                  false,
                  0,
                  0,
                  "",
                  "",
                  "",
                  {kNotFound}}),
    [](const auto& info) {
      // GoogleTest takes letters, digits and underscores in a test name, so other characters are
      // replaced: "zero width" runs as zero_width. Names have to be unique, so two rows must
      // differ in more than blanks and punctuation.
      std::string name = info.param.name;
      for (char& c : name) {
        // isalnum is undefined for negative values other than EOF, and a plain char can be
        // negative, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(ToolbarParserHeader, AnythingButTwoNumbersOfSixteenBitsIsTheParseWarning) {
  // 4294967312 is 2^32 + 16 and would pass as 16 if it wrapped in 32 bits; 65536 and -32769 lie
  // one past what 16 bits hold, unsigned and signed. The others lack a number or the comma, or
  // have text left over after the sizes.
  for (const std::string size : {"x, 15", "16 15", "16, 15, 3", "16, 15 BUTTONS", "", "DISCARDABLE",
                                 "4294967312, 15", "16, 65536", "16, -32769"}) {
    TempDir dir;
    const std::string script =
        dir.Write("app.rc", "IDR_MAINFRAME TOOLBAR " + size + "\r\n" + kBlock);
    ToolbarResource resource;
    ScriptedUi ui;
    EXPECT_FALSE(ParseToolbarResource(script, "IDR_MAINFRAME", resource, ui)) << size;
    // Both stay 0 even where one number was good, as in 16, 65536. That differs from TOOLBAR 0, 15
    // in the table above, where both numbers are well formed and the height is kept.
    EXPECT_EQ(resource.buttonWidth, 0) << size;
    EXPECT_EQ(resource.buttonHeight, 0) << size;
    EXPECT_TRUE(resource.entries.empty()) << size;
    EXPECT_EQ(ui.shown, (std::vector<ScriptedUi::Shown>{kParseWarning, kNotFound})) << size;
  }
}

TEST(ToolbarParserFile, AnUnopenableScriptFailsWithoutAMessage) {
  TempDir dir;
  ToolbarResource resource;
  ScriptedUi ui;
  // Here false comes without a message, unlike in the failed rows above, so telling the user is
  // left to the caller.
  EXPECT_FALSE(ParseToolbarResource(dir.File("absent.rc"), "IDR_MAINFRAME", resource, ui));
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace morvane
