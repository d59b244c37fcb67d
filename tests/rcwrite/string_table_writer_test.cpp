/*
 * Runs whole resource scripts through WriteStringEntries and compares the script it returns, byte
 * for byte, with the one expected. The first test covers where a string is rewritten or added, the
 * second encodings, length and strings that can't be rewritten, the third places where no new
 * entry may go. Success is the new script and no message; a refusal is an empty optional, its
 * reason, if one is given, left in the ScriptedUi. The last test takes the job through files: the
 * temp script is rewritten in place, with command values read from a header.
 */
#include "rcwrite/string_table_writer.h"

#include <gtest/gtest.h>

#include "base/scripted_ui.h"
#include "base/text_file.h"
#include "base/unicode.h"
#include "rcwrite/temp_output.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using Lines = std::vector<std::string>;
using Shown = ScriptedUi::Shown;

// Joins the parts in order, so that a case names the shared toolbar block and spells out just the
// lines around it.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The script given and the script expected both go through this, so they share one encoding and
// one kind of line end and differ in their lines alone.
std::string Crlf(const Lines& lines) {
  return EncodeText(lines, TextFormat{});
}

const Lines kToolbar{"IDR_BAR TOOLBAR 16, 15", "BEGIN", "    BUTTON ID_A", "END"};
const Lines kHead{"/////////////////////////////////////////////////////////////////////////////",
                  "//", "// Toolbar", "//", ""};
// Lets an entry written as 32780 be found for ID_NUM; nothing in the script ties the two together.
const std::vector<DefinedValue> kValues{{"ID_NUM", 32780}};

TEST(WriteStringEntries, ReplacesEntriesInPlaceAndAddsNewOnesAsVisualStudioDoes) {
  struct Case {
    const char* what;
    Lines script;
    std::vector<CommandString> strings;
    Lines expected;
  };
  const Case cases[] = {
      {"an entry's string alone changes, its ID, layout and comment stay",
       Concat({kToolbar, {"STRINGTABLE", "BEGIN", "  ID_A ,  \"Old\\nO\" // keep", "END"}}),
       {{"ID_A", "New \"one\"\n\\ and\ttab"}},
       Concat({kToolbar,
               {"STRINGTABLE", "BEGIN", "  ID_A ,  \"New \"\"one\"\"\\n\\\\ and\\ttab\" // keep",
                "END"}})},
      {"an entry on two lines changes on its string's line; a numeric ID is the command's value",
       Concat({kToolbar,
               {"STRINGTABLE", "BEGIN", "    ID_A", "        \"a\"", "    32780 \"n\"", "END"}}),
       {{"ID_A", "A"}, {"ID_NUM", "N"}},
       Concat({kToolbar,
               {"STRINGTABLE", "BEGIN", "    ID_A", "        \"A\"", "    32780 \"N\"", "END"}})},
      {"new entries go to the end of the toolbar language's last block, long IDs on two lines",
       Concat({{"LANGUAGE 9, 1"},
               kToolbar,
               {"STRINGTABLE", "BEGIN", "    ID_X \"x\"", "END", "STRINGTABLE", "BEGIN", "END",
                "STRINGTABLE", "LANGUAGE 7, 1", "BEGIN", "    ID_A \"Deutsch\"", "END",
                "LANGUAGE 7, 1", "STRINGTABLE", "BEGIN", "END"}}),
       {{"ID_A", "Prompt\nTip"}, {"ID_A_COMMAND_OF_24_CHARS", "Long"}},
       Concat(
           {{"LANGUAGE 9, 1"},
            kToolbar,
            {"STRINGTABLE", "BEGIN", "    ID_X \"x\"", "END", "STRINGTABLE", "BEGIN",
             "    ID_A                    \"Prompt\\nTip\"", "    ID_A_COMMAND_OF_24_CHARS",
             "                            \"Long\"", "END", "STRINGTABLE", "LANGUAGE 7, 1", "BEGIN",
             "    ID_A \"Deutsch\"", "END", "LANGUAGE 7, 1", "STRINGTABLE", "BEGIN", "END"}})},
      {"without a block in its section, a new one before the \"// Toolbar\" head",
       Concat({{"LANGUAGE 9, 1", "IDR_BAR BITMAP \"bar.bmp\"", ""},
               kHead,
               {"IDR_OTHER TOOLBAR 16, 15", "BEGIN", "END", ""},
               kToolbar,
               {"LANGUAGE 7, 1", "STRINGTABLE", "BEGIN", "END"}}),
       {{"ID_A", "Prompt\nTip"}},
       Concat({{"LANGUAGE 9, 1", "IDR_BAR BITMAP \"bar.bmp\"", "", "STRINGTABLE", "BEGIN",
                "    ID_A                    \"Prompt\\nTip\"", "END", ""},
               kHead,
               {"IDR_OTHER TOOLBAR 16, 15", "BEGIN", "END", ""},
               kToolbar,
               {"LANGUAGE 7, 1", "STRINGTABLE", "BEGIN", "END"}})},
      {"without a head of its own, before the toolbar's block",
       Concat({{"//", "// Bitmap", "//", "IDR_BAR BITMAP \"bar.bmp\""}, kToolbar}),
       {{"ID_A", "P"}},
       Concat({{"//", "// Bitmap", "//", "IDR_BAR BITMAP \"bar.bmp\"", "", "STRINGTABLE", "BEGIN",
                "    ID_A                    \"P\"", "END", ""},
               kToolbar})},
      {"a string of several literals is rewritten whole, its other lines with it",
       Concat({kToolbar,
               {"STRINGTABLE", "BEGIN", "  ID_A  \"old\" // first", "        \" part\"",
                "  ID_B \"b\" \" two\"", "END"}}),
       {{"ID_A", "New"}, {"ID_B", "B"}},
       Concat({kToolbar,
               {"STRINGTABLE", "BEGIN", "    ID_A                    \"New\"", "  ID_B \"B\"",
                "END"}})},
      {"a string table in #if 0 or APSTUDIO_INVOKED gets no new entries",
       Concat({{"#if 0", "STRINGTABLE", "BEGIN", "END", "#endif", "#ifdef APSTUDIO_INVOKED",
                "STRINGTABLE", "BEGIN", "END", "#endif"},
               kToolbar}),
       {{"ID_A", "P"}},
       Concat({{"#if 0", "STRINGTABLE", "BEGIN", "END", "#endif", "#ifdef APSTUDIO_INVOKED",
                "STRINGTABLE", "BEGIN", "END", "#endif", "", "STRINGTABLE", "BEGIN",
                "    ID_A                    \"P\"", "END", ""},
               kToolbar})},
      {"a \"// Toolbar\" head in #if 0 is not where a new block goes",
       Concat({{"IDR_BAR BITMAP \"bar.bmp\"", "#if 0"}, kHead, {"#endif"}, kToolbar}),
       {{"ID_A", "P"}},
       Concat(
           {{"IDR_BAR BITMAP \"bar.bmp\"", "#if 0"},
            kHead,
            {"#endif", "", "STRINGTABLE", "BEGIN", "    ID_A                    \"P\"", "END", ""},
            kToolbar})},
      {"a bad entry is left as it is and gets no company",
       Concat({kToolbar, {"STRINGTABLE", "BEGIN", "    ID_A \"broken", "    ID_B \"b\"", "END"}}),
       {{"ID_A", "A"}},
       Concat({kToolbar,
               {"STRINGTABLE", "BEGIN", "    ID_A \"broken", "    ID_B \"b\"",
                "    ID_A                    \"A\"", "END"}})},
  };
  // A new ScriptedUi for each case keeps the messages of one out of the next.
  for (const Case& c : cases) {
    ScriptedUi ui;
    EXPECT_EQ(WriteStringEntries(Crlf(c.script), "IDR_BAR", c.strings, kValues, ui),
              Crlf(c.expected))
        << c.what;
    EXPECT_TRUE(ui.shown.empty()) << c.what;
  }
}

// Scripts are given as raw bytes here, not through Crlf, since their encoding and line ends are
// under test. The new string comes in as UTF-8 whatever the script uses.
TEST(WriteStringEntries, KeepsTheScriptsEncodingAndRefusesWhatItCannotHold) {
  struct Case {
    const char* what;
    std::string script;
    std::string text;                     // of ID_A
    std::optional<std::string> expected;  // nothing: refused
    // Stays empty for a script that is written and also for the one without the toolbar, which is
    // refused without a message.
    std::vector<Shown> shown = {};
  };
  const std::string block = "STRINGTABLE\nBEGIN\n    ID_A \"a\"\nEND\n";
  const std::string bar = "IDR_BAR TOOLBAR 16, 15\nBEGIN\nEND\n";
  // Puts the bytes into the entry as they are, so they must be in the script's code page already
  // and need no escape: é is passed to the writer as C3 A9 and expected here as the single byte
  // E9.
  const auto written = [&](const std::string& string) {
    return bar + "STRINGTABLE\nBEGIN\n    ID_A \"" + string + "\"\nEND\n";
  };
  // Has no byte order mark; the case that uses it puts FF FE in front.
  const std::string utf16Bar = Utf8ToUtf16Le("IDR_BAR TOOLBAR 16, 15\r\nBEGIN\r\nEND\r\n");
  const std::string check = "\xE2\x9C\x93";  // a tick, in no 8-bit code page
  const Case cases[] = {
      {"an LF script in code page 1252", bar + block, "caf\xC3\xA9", written("caf\xE9")},
      {"its pragma's code page", "#pragma code_page(1251)\n" + bar + block, "\xD0\x94",
       "#pragma code_page(1251)\n" + written("\xC4")},
      {"code page 65001 holds anything", "#pragma code_page(65001)\n" + bar + block, check,
       "#pragma code_page(65001)\n" + written(check)},
      {"a character the code page lacks",
       bar + block,
       "ok " + check,
       std::nullopt,
       {{MessageKind::Error,
         "The string of ID_A holds characters that code page 1252 of the script can't hold."}}},
      {"a UTF-16LE script keeps its mark, line ends and characters",
       "\xFF\xFE" + utf16Bar + Utf8ToUtf16Le("STRINGTABLE\r\nBEGIN\r\n    ID_A \"a\"\r\nEND"),
       "Gr\xC3\xB6\xC3\x9F"
       "e " +
           check,
       "\xFF\xFE" + utf16Bar +
           Utf8ToUtf16Le("STRINGTABLE\r\nBEGIN\r\n    ID_A \"Gr\xC3\xB6\xC3\x9F"
                         "e " +
                         check + "\"\r\nEND")},
      {"the longest string the resource compiler takes", bar + block, std::string(4097, 'x'),
       written(std::string(4097, 'x'))},
      {"one more, counted as the compiled string counts it: a character beyond U+FFFF is two",
       bar + block,
       std::string(4096, 'x') + "\xF0\x9F\x98\x80",
       std::nullopt,
       {{MessageKind::Error,
         "The string of ID_A has 4098 characters; the resource compiler takes at most 4097."}}},
      {"a string that runs over a preprocessor line is not rewritten in part",
       bar + "STRINGTABLE\nBEGIN\n    ID_A \"a\"\n#ifdef X\n    \"b\"\n#endif\nEND\n",
       "new",
       std::nullopt,
       {{MessageKind::Error,
         "The string of ID_A at line 6 of the script runs over a preprocessor line: it can't be "
         "rewritten."}}},
      {"nor one whose lines a comment runs on from",
       bar + "STRINGTABLE\nBEGIN\n    ID_A \"a\"\n    \"b\" /* note\n*/\nEND\n",
       "new",
       std::nullopt,
       {{MessageKind::Error,
         "The string of ID_A at line 6 of the script shares a line with a comment that runs on "
         "past it: it can't be rewritten."}}},
      {"a script without the toolbar", block, "x", std::nullopt},
  };
  for (const Case& c : cases) {
    ScriptedUi ui;
    EXPECT_EQ(WriteStringEntries(c.script, "IDR_BAR", {{"ID_A", c.text}}, {}, ui), c.expected)
        << c.what;
    EXPECT_EQ(ui.shown, c.shown) << c.what;
  }
}

// None of these scripts has an entry for ID_A, so the writer has to look for a block to add one
// to.
TEST(WriteStringEntries, RefusesNewEntriesWhereTheResourceCompilerWouldNotTakeThem) {
  struct Case {
    const char* what;
    Lines script;
    std::string message;
  };
  // The last script has one closing brace for two open blocks. It ends the toolbar and the string
  // table at once, which leaves the table no end of its own to put an entry before.
  const Case cases[] = {
      {"a block above without BEGIN would take them",
       Concat({{"STRINGTABLE", "    ID_X \"x\""}, kToolbar}),
       "The STRINGTABLE at line 1 of the script has no BEGIN: the string of ID_A can't be "
       "added."},
      {"a toolbar inside another language's block",
       {"STRINGTABLE", "LANGUAGE 7, 1", "BEGIN", "IDR_BAR TOOLBAR 16, 15", "{", "}"},
       "The toolbar lies inside the STRINGTABLE at line 1 of the script: the string of ID_A "
       "can't be added."},
      {"a block that ends with the toolbar's block",
       {"STRINGTABLE", "BEGIN", "IDR_BAR TOOLBAR 16, 15", "{", "    BUTTON ID_A", "}"},
       "The STRINGTABLE of the toolbar's language ends inside the toolbar: the string of ID_A "
       "can't be added."},
  };
  for (const Case& c : cases) {
    ScriptedUi ui;
    EXPECT_EQ(WriteStringEntries(Crlf(c.script), "IDR_BAR", {{"ID_A", "a"}}, {}, ui), std::nullopt)
        << c.what;
    // Stops the test unless there is exactly one message, because the next lines read shown[0].
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error) << c.what;
    EXPECT_EQ(ui.shown[0].text, c.message) << c.what;
  }
}

// The entry is written as a number and the header gives ID_A in hex. 0x8016 is 32790, so the two
// meet only if the header's value is read and compared as a number. The entry keeps its 32790 and
// gets the new string.
TEST(WriteStringsIntoTempScript, RewritesTheTempScriptWithTheHeadersValues) {
  test::TempDir temp;
  temp.Write(kTempScriptName,
             Crlf(Concat({kToolbar, {"STRINGTABLE", "BEGIN", "32790 \"old\"", "END"}})));
  const std::string header = temp.Write("resource.h", "#define ID_A 0x8016\r\n");
  ScriptedUi ui;
  ASSERT_TRUE(WriteStringsIntoTempScript(temp.Folder(), header, "IDR_BAR", {{"ID_A", "new"}}, ui));
  EXPECT_EQ(test::ReadBytes(temp.File(kTempScriptName)),
            Crlf(Concat({kToolbar, {"STRINGTABLE", "BEGIN", "32790 \"new\"", "END"}})));
}

}  // namespace
}  // namespace morvane
