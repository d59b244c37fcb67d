/*
 * Tests the code that puts a toolbar's text into a resource script: ReplaceToolbarBlock rewrites
 * the entries of existing blocks, InsertToolbarText places a new toolbar in script text, and
 * InsertNewToolbarBlock does so for a script file. Most tests walk a table that pairs script lines
 * with the expected result. For the functions that take a path, the script is written to a project
 * folder, the result lands as kTempScriptName in a second folder, and its bytes are read back and
 * compared. A ScriptedUi gets the person's answers beforehand and records the messages shown. The
 * expected texts share kButtons, kNewBlock and kToolbarLines, which have to agree with each other.
 */
#include "rcwrite/script_writer.h"

#include <gtest/gtest.h>

#include <deque>

#include "base/scripted_ui.h"
#include "base/text_file.h"
#include "rcread/toolbar_parser.h"
#include "rcwrite/temp_output.h"
#include "rcwrite/toolbar_text.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using test::ReadBytes;
using test::TempDir;

// Has a separator between two buttons, so both kinds of entry get written. A change here needs the
// same change in kNewBlock and kToolbarLines.
const std::vector<ButtonEntry> kButtons{ButtonEntry::Button("ID_A"), ButtonEntry::Separator(),
                                        ButtonEntry::Button("ID_B")};
// The written form of kButtons: a tab before the keyword and one before the identifier. The old
// blocks in the tests are indented by blanks or not at all, so an entry left unwritten shows up as
// a difference.
const ScriptLines kNewBlock{"BEGIN", "\tBUTTON\tID_A", "\tSEPARATOR", "\tBUTTON\tID_B", "END"};

ScriptLines Concat(std::initializer_list<ScriptLines> parts) {
  ScriptLines out;
  for (const ScriptLines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The lines as a CR LF file.
std::string Crlf(const ScriptLines& lines) {
  return EncodeText(lines, TextFormat{});
}

// The outcome of one call. With written false, output is empty because no file was read, while
// shown still holds the messages that came up before the call gave up.
struct Written {
  bool written;
  std::string output;
  std::vector<ScriptedUi::Shown> shown;
};

// The script rewritten by ReplaceToolbarBlock for IDR_TOOLS, with the Ui's answers.
Written Replaced(const std::string& script, const std::vector<ButtonEntry>& buttons,
                 std::deque<bool> answers = {}) {
  // Two folders keep the script apart from the result, so the output can't be mistaken for the
  // input.
  TempDir project;
  TempDir temp;
  ScriptedUi ui;
  ui.answers = std::move(answers);
  const bool written =
      ReplaceToolbarBlock(project.Write("app.rc", script), "IDR_TOOLS", buttons, temp.Folder(), ui);
  // The file is read only after a success, and its bytes are returned by value, so they outlive
  // the two local folders.
  return {written, written ? ReadBytes(temp.File(kTempScriptName)) : "", ui.shown};
}

// Expected when the end of a block can't be told: END is missing, another resource starts first,
// or a comment runs on past the END line.
const ScriptedUi::Shown kParseWarning{MessageKind::Warning,
                                      "The resource file can't be correctly parsed.\nAborting."};
// The text names the number of blocks and the identifier, so it fits only cases with exactly two
// blocks of IDR_TOOLS.
const ScriptedUi::Shown kDifferentBlocks{
    MessageKind::Question,
    "The resource file holds 2 different blocks of toolbar IDR_TOOLS.\nWrite the toolbar into the "
    "first one only?"};

// Checks which blocks are found, where they end and when the person is asked. Blocks count as
// alike despite DISCARDABLE or "16,15" against "16, 15" in the header, and are then all written
// without a question. Other entries, another size such as 24, 24 or another bitmap file make them
// differ, which brings up kDifferentBlocks.
TEST(ReplaceToolbarBlock, WritesTheBlocksOfTheIdentifierOnly) {
  // The defaults carry meaning: a case that leaves out answers and shown demands that no message
  // comes up. The last case leaves out expected too, so a script without the identifier has to
  // fail silently, unlike one that can't be parsed.
  struct Case {
    const char* what;
    ScriptLines script;
    std::optional<ScriptLines> expected = std::nullopt;  // nothing written
    std::deque<bool> answers = {};
    std::vector<ScriptedUi::Shown> shown = {};
  };
  const ScriptLines oldBlock{"BEGIN", "    BUTTON      ID_OLD", "END"};
  const ScriptLines otherBlock{"BEGIN", "    BUTTON ID_N", "END"};
  // A toolbar right behind the block under test. A search for END that runs too far would swallow
  // it, and the comparison would show the loss.
  const ScriptLines next = Concat({{"IDR_NEXT TOOLBAR 16, 15"}, otherBlock});
  // The old entries' comments go over to the new ones even here: "  BUTTON ID_OLD // END" becomes
  // "\tBUTTON\tID_A // END", since ID_A takes the place of ID_OLD, and the END inside that comment
  // doesn't end the block. "  END  // tools" loses its indent but keeps what follows the keyword.
  // Braces turn into BEGIN and END. Lines between header and BEGIN stay, whereas the #ifdef and
  // #endif lines among the entries are not carried over.
  const Case cases[] = {
      {"a longer identifier with the same start stays",
       Concat({{"IDR_TOOLS2 TOOLBAR 16, 15"},
               oldBlock,
               {"IDR_TOOLS TOOLBAR 16, 15"},
               oldBlock,
               {"after"}}),
       Concat({{"IDR_TOOLS2 TOOLBAR 16, 15"},
               oldBlock,
               {"IDR_TOOLS TOOLBAR 16, 15"},
               kNewBlock,
               {"after"}})},
      {"the bitmap line and a VC6 header stay as written",
       Concat({{"IDR_TOOLS BITMAP MOVEABLE PURE \"res\\\\tools.bmp\"",
                "IDR_TOOLS TOOLBAR DISCARDABLE  16, 15"},
               oldBlock}),
       Concat({{"IDR_TOOLS BITMAP MOVEABLE PURE \"res\\\\tools.bmp\"",
                "IDR_TOOLS TOOLBAR DISCARDABLE  16, 15"},
               kNewBlock})},
      {"a bitmap file named TOOLBAR is no header",
       Concat({{"IDR_TOOLS\tBITMAP\t\"RES\\\\TOOLBAR.BMP\"", "", "IDR_TOOLS\tTOOLBAR\t16,15"},
               oldBlock}),
       Concat({{"IDR_TOOLS\tBITMAP\t\"RES\\\\TOOLBAR.BMP\"", "", "IDR_TOOLS\tTOOLBAR\t16,15"},
               kNewBlock})},
      {"an END with blanks and a comment ends the block, nothing after it is lost",
       {"IDR_TOOLS TOOLBAR 16, 15", "BEGIN", "  BUTTON ID_OLD // END", "  END  // tools",
        "IDR_X MENU", "BEGIN", "END"},
       Concat({{"IDR_TOOLS TOOLBAR 16, 15", "BEGIN", "\tBUTTON\tID_A // END", "\tSEPARATOR",
                "\tBUTTON\tID_B", "END  // tools"},
               {"IDR_X MENU", "BEGIN", "END"}})},
      {"a header indented by blanks stays as it was",
       Concat({{" \tIDR_TOOLS TOOLBAR 16, 15"}, oldBlock, {"after"}}),
       Concat({{" \tIDR_TOOLS TOOLBAR 16, 15"}, kNewBlock, {"after"}})},
      {"a block in braces ends at its brace: the next toolbar stays",
       Concat({{"IDR_TOOLS TOOLBAR 16, 15", "{", "    BUTTON ID_OLD", "}"}, next}),
       Concat({{"IDR_TOOLS TOOLBAR 16, 15"}, kNewBlock, next})},
      {"keywords in any case; the comment and blank line before BEGIN stay",
       Concat({{"IDR_TOOLS toolbar 16, 15", "// tools", "", "begin", "  button ID_OLD",
                "#ifdef WITH_X", "  Separator", "#endif", "end"},
               next}),
       Concat({{"IDR_TOOLS toolbar 16, 15", "// tools", ""}, kNewBlock, next})},
      {"alike blocks, one per language, are all written",
       Concat({{"LANGUAGE 9, 1", "IDR_TOOLS TOOLBAR 16, 15"},
               oldBlock,
               {"LANGUAGE 12, 1", "IDR_TOOLS TOOLBAR DISCARDABLE 16,15"},
               oldBlock}),
       Concat({{"LANGUAGE 9, 1", "IDR_TOOLS TOOLBAR 16, 15"},
               kNewBlock,
               {"LANGUAGE 12, 1", "IDR_TOOLS TOOLBAR DISCARDABLE 16,15"},
               kNewBlock})},
      {"blocks that differ: the first one only when the person agrees",
       Concat({{"IDR_TOOLS TOOLBAR 16, 15"}, oldBlock, {"IDR_TOOLS TOOLBAR 16, 15"}, otherBlock}),
       Concat({{"IDR_TOOLS TOOLBAR 16, 15"}, kNewBlock, {"IDR_TOOLS TOOLBAR 16, 15"}, otherBlock}),
       {true},
       {kDifferentBlocks}},
      {"blocks that differ: nothing when the person declines",
       Concat({{"IDR_TOOLS TOOLBAR 16, 15"}, oldBlock, {"IDR_TOOLS TOOLBAR 24, 24"}, oldBlock}),
       std::nullopt,
       {false},
       {kDifferentBlocks}},
      {"blocks alike but for their languages' bitmap files differ",
       Concat({{"LANGUAGE 9, 1", "IDR_TOOLS BITMAP \"res\\\\en.bmp\"", "IDR_TOOLS TOOLBAR 16, 15"},
               oldBlock,
               {"LANGUAGE 12, 1", "IDR_TOOLS BITMAP \"res\\\\fr.bmp\"", "IDR_TOOLS TOOLBAR 16, 15"},
               oldBlock}),
       std::nullopt,
       {false},
       {kDifferentBlocks}},
      {"a block without END before the end of the file",
       {"IDR_TOOLS TOOLBAR 16, 15", "BEGIN", "BUTTON ID_OLD"},
       std::nullopt,
       {},
       {kParseWarning}},
      {"a block that another resource interrupts",
       Concat({{"IDR_TOOLS TOOLBAR 16, 15", "BEGIN", "BUTTON ID_OLD"}, next}),
       std::nullopt,
       {},
       {kParseWarning}},
      {"a comment that runs on out of the END line",
       {"IDR_TOOLS TOOLBAR 16, 15", "BEGIN", "BUTTON ID_OLD", "END /* old", "*/"},
       std::nullopt,
       {},
       {kParseWarning}},
      {"blocks in #if 0 and in a comment before the live one stay as they are",
       Concat({{"#if 0", "IDR_TOOLS TOOLBAR 16, 15"},
               oldBlock,
               {"#endif", "/*", "IDR_TOOLS TOOLBAR 24, 24"},
               otherBlock,
               {"*/", "IDR_TOOLS TOOLBAR 16, 15"},
               oldBlock}),
       Concat({{"#if 0", "IDR_TOOLS TOOLBAR 16, 15"},
               oldBlock,
               {"#endif", "/*", "IDR_TOOLS TOOLBAR 24, 24"},
               otherBlock,
               {"*/", "IDR_TOOLS TOOLBAR 16, 15"},
               kNewBlock})},
      {"no block of the identifier", Concat({{"IDR_TOOLS2 TOOLBAR 16, 15"}, oldBlock})},
  };
  for (const Case& c : cases) {
    const Written result = Replaced(Crlf(c.script), kButtons, c.answers);
    EXPECT_EQ(result.written, c.expected.has_value()) << c.what;
    // Guards the dereference below: an empty expected has no lines to compare.
    if (c.expected) {
      EXPECT_EQ(result.output, Crlf(*c.expected)) << c.what;
    }
    // Checked for failures as well, and for the exact messages in their order, so a needless
    // question fails the case too.
    EXPECT_EQ(result.shown, c.shown) << c.what;
  }
}

// Follows comments through edits of the list. An entry owns the comment on its line and the lines
// above it; the comments of BEGIN and END stay with the block whatever happens to the entries.
TEST(ReplaceToolbarBlock, KeepsTheBlocksCommentsWithTheirEntries) {
  struct Case {
    const char* what;
    ScriptLines block;  // BEGIN to END
    std::vector<ButtonEntry> buttons;
    ScriptLines expected;
  };
  const auto button = [](const char* command) { return ButtonEntry::Button(command); };
  const ButtonEntry separator = ButtonEntry::Separator();
  // Has a comment in each place that matters: behind BEGIN and END, alone above an entry, behind
  // an entry, and over two lines. The blank line belongs to the separator below it, just as "//
  // warm" belongs to ID_RED.
  const ScriptLines colours{"BEGIN // the colours",
                            "    // warm",
                            "    BUTTON      ID_RED      // first",
                            "    BUTTON      ID_GREEN",
                            "",
                            "    SEPARATOR               // cold ones next",
                            "    /* cold,",
                            "       and the last */",
                            "    BUTTON      ID_BLUE",
                            "END // IDR_TOOLS"};
  // When ID_RED is deleted, "// first" goes with its line, but "// warm" stays and now stands
  // above ID_GREEN. ID_LIME, found between the same neighbours as ID_GREEN was, counts as its new
  // name. Separators have no identifier, so the button before them decides: with A, B, separator,
  // C left, the separator follows B and gets "// after B", while "// one" from the deleted
  // separator moves down to B. A comment opened on one entry's line and closed on the next one's
  // is dropped, because swapping the two would leave an entry inside it.
  const Case cases[] = {
      {"the same entries: every comment and blank line stays",
       colours,
       {button("ID_RED"), button("ID_GREEN"), separator, button("ID_BLUE")},
       {"BEGIN // the colours", "    // warm", "\tBUTTON\tID_RED      // first",
        "\tBUTTON\tID_GREEN", "", "\tSEPARATOR               // cold ones next", "    /* cold,",
        "       and the last */", "\tBUTTON\tID_BLUE", "END // IDR_TOOLS"}},
      {"a moved button takes the lines above it and its line's comment along",
       colours,
       {button("ID_BLUE"), button("ID_GREEN"), separator, button("ID_RED")},
       {"BEGIN // the colours", "    /* cold,", "       and the last */", "\tBUTTON\tID_BLUE",
        "\tBUTTON\tID_GREEN", "", "\tSEPARATOR               // cold ones next", "    // warm",
        "\tBUTTON\tID_RED      // first", "END // IDR_TOOLS"}},
      {"a deleted button's line goes, the lines above it stay above the next entry",
       colours,
       {button("ID_GREEN"), separator, button("ID_BLUE")},
       {"BEGIN // the colours", "    // warm", "\tBUTTON\tID_GREEN", "",
        "\tSEPARATOR               // cold ones next", "    /* cold,", "       and the last */",
        "\tBUTTON\tID_BLUE", "END // IDR_TOOLS"}},
      {"the lines above a deleted last entry stay before END",
       colours,
       {button("ID_RED"), button("ID_GREEN"), separator},
       {"BEGIN // the colours", "    // warm", "\tBUTTON\tID_RED      // first",
        "\tBUTTON\tID_GREEN", "", "\tSEPARATOR               // cold ones next", "    /* cold,",
        "       and the last */", "END // IDR_TOOLS"}},
      {"a renamed button keeps its comments, and so does the separator after it",
       colours,
       {button("ID_RED"), button("ID_LIME"), separator, button("ID_BLUE")},
       {"BEGIN // the colours", "    // warm", "\tBUTTON\tID_RED      // first",
        "\tBUTTON\tID_LIME", "", "\tSEPARATOR               // cold ones next", "    /* cold,",
        "       and the last */", "\tBUTTON\tID_BLUE", "END // IDR_TOOLS"}},
      {"buttons renamed one after the other keep theirs",
       colours,
       {button("ID_ORANGE"), button("ID_LIME"), separator, button("ID_BLUE")},
       {"BEGIN // the colours", "    // warm", "\tBUTTON\tID_ORANGE      // first",
        "\tBUTTON\tID_LIME", "", "\tSEPARATOR               // cold ones next", "    /* cold,",
        "       and the last */", "\tBUTTON\tID_BLUE", "END // IDR_TOOLS"}},
      {"new entries come without comments",
       colours,
       {button("ID_NEW"), button("ID_RED"), separator, button("ID_GREEN"), separator,
        button("ID_BLUE")},
       {"BEGIN // the colours", "\tBUTTON\tID_NEW", "    // warm", "\tBUTTON\tID_RED      // first",
        "\tSEPARATOR", "\tBUTTON\tID_GREEN", "", "\tSEPARATOR               // cold ones next",
        "    /* cold,", "       and the last */", "\tBUTTON\tID_BLUE", "END // IDR_TOOLS"}},
      {"a separator is told apart from another by the button before it",
       {"BEGIN", "BUTTON ID_A", "// one", "SEPARATOR // after A", "BUTTON ID_B", "// two",
        "SEPARATOR // after B", "BUTTON ID_C", "END"},
       {button("ID_A"), button("ID_B"), separator, button("ID_C")},
       {"BEGIN", "\tBUTTON\tID_A", "// one", "\tBUTTON\tID_B", "// two", "\tSEPARATOR // after B",
        "\tBUTTON\tID_C", "END"}},
      {"a comment that runs on out of an entry's line, or into it, stays with the entry",
       {"{ /* the", "   block */", "  BUTTON ID_A /* a", "   still a */", "  /* b */ BUTTON ID_B",
        "}"},
       {button("ID_B"), button("ID_A")},
       {"BEGIN /* the", "   block */", "  /* b */ \tBUTTON\tID_B", "\tBUTTON\tID_A /* a",
        "   still a */", "END"}},
      {"a comment that joins two entries' lines is dropped with them: the entries stay whole",
       {"BEGIN", "  // kept", "  BUTTON ID_A /* a", "  */ BUTTON ID_B", "END"},
       {button("ID_B"), button("ID_A")},
       {"BEGIN", "\tBUTTON\tID_B", "  // kept", "\tBUTTON\tID_A", "END"}},
  };
  for (const Case& c : cases) {
    // The header line and "after" frame the block, so a rewrite that takes a line too many or too
    // few at either edge is noticed.
    const Written result =
        Replaced(Crlf(Concat({{"IDR_TOOLS TOOLBAR 16, 15"}, c.block, {"after"}})), c.buttons);
    // A failed call leaves nothing to compare, so the test ends here instead of reporting a
    // second, misleading difference.
    ASSERT_TRUE(result.written) << c.what;
    EXPECT_EQ(result.output, Crlf(Concat({{"IDR_TOOLS TOOLBAR 16, 15"}, c.expected, {"after"}})))
        << c.what;
  }
}

TEST(ReplaceToolbarBlock, AnEmptyListLeavesBeginAndEnd) {
  // Needs no check of written: a failed call gives an empty output, which can't equal the expected
  // lines.
  EXPECT_EQ(
      Replaced(Crlf({"IDR_TOOLS TOOLBAR 16, 15", "BEGIN", "BUTTON ID_OLD", "END"}), {}).output,
      Crlf({"IDR_TOOLS TOOLBAR 16, 15", "BEGIN", "END"}));
}

const std::string kUtf16Bom = "\xFF\xFE";

// UTF-16LE code units of ASCII text.
std::string Utf16(const std::string& ascii) {
  std::string units;
  // Low byte first, then a zero byte: 'A' becomes 41 00. The braces build a string of two
  // characters, so the zero is kept. This holds for ASCII only, where the high byte is zero.
  for (char c : ascii) units += std::string{c, '\0'};
  return units;
}

// Works on raw bytes instead of lines, because what it looks for, such as mixed line ends or
// invalid text, can't be expressed through Crlf.
TEST(ReplaceToolbarBlock, KeepsEveryByteOutsideTheBlock) {
  struct Case {
    const char* what;
    std::string before;  // the script's bytes up to the block's BEGIN line
    std::string block;   // its BEGIN to END lines
    std::string after;
    std::string written;  // what replaces block
  };
  // The code unit D800 in little-endian order, a first half without its second. The length is
  // given because the text starts with a zero byte and would otherwise come out empty.
  const std::string loneSurrogate("\x00\xD8", 2);
  // The line above the block sets the line end of the new lines: in the third case the header ends
  // in LF, so BEGIN, the button and END do too, although the old block and the line after it use
  // CR LF. The single byte 41 at the end of the UTF-16 script is half a code unit and must survive
  // as it is.
  const Case cases[] = {
      {"a UTF-16 script: a lone surrogate in a comment and an odd final byte",
       kUtf16Bom + Utf16("// ") + loneSurrogate + Utf16("\r\nIDR_TOOLS TOOLBAR 16, 15\r\n"),
       Utf16("BEGIN\r\nBUTTON ID_OLD\r\nEND\r\n"), Utf16("// after\r\n") + "\x41",
       Utf16("BEGIN\r\n\tBUTTON\tID_A\r\nEND\r\n")},
      {"a CR LF script keeps its one LF line and its open last line",
       "// one\r\n// two\n\r\nIDR_TOOLS TOOLBAR 16, 15\r\n", "BEGIN\r\nBUTTON ID_OLD\r\nEND\r\n",
       "// three\n// last", "BEGIN\r\n\tBUTTON\tID_A\r\nEND\r\n"},
      {"new lines end as the line they follow ends", "IDR_TOOLS TOOLBAR 16, 15\n",
       "BEGIN\r\nBUTTON ID_OLD\r\nEND\r\n", "after\r\n", "BEGIN\n\tBUTTON\tID_A\nEND\n"},
      {"8-bit text stays as it was", "// caf\xE9 \xFF\x80\r\nIDR_TOOLS TOOLBAR 16, 15\r\n",
       "BEGIN\r\nEND\r\n", "// \xC3\r\n", "BEGIN\r\n\tBUTTON\tID_A\r\nEND\r\n"},
  };
  for (const Case& c : cases) {
    const Written result = Replaced(c.before + c.block + c.after, {ButtonEntry::Button("ID_A")});
    ASSERT_TRUE(result.written) << c.what;
    // before and after go into the expected text unchanged, so any byte altered outside the block
    // fails here.
    EXPECT_EQ(result.output, c.before + c.written + c.after) << c.what;
  }
}

// What a new toolbar adds: bitmap line, blank line, header, block and a closing blank line. The
// script itself holds two backslashes in the path, each doubled again here for C++. The values
// match the toolbar of ScriptFiles, whose bitmap path is written relative to the project folder.
const ScriptLines kToolbarLines{"IDR_TOOLS\tBITMAP\t\"res\\\\idr_tools.bmp\"",
                                "",
                                "IDR_TOOLS\tTOOLBAR\t16,15",
                                "BEGIN",
                                "\tBUTTON\tID_A",
                                "\tSEPARATOR",
                                "\tBUTTON\tID_B",
                                "END",
                                ""};

// The head is a "// Toolbar" line and the next "//" line, with other lines allowed between them.
// The new text goes directly below that "//", so in the first case it starts at index 2 and the
// script's own blank line follows it.
TEST(InsertToolbarText, GoesAfterTheHeadOfTheToolbarSection) {
  struct Case {
    const char* what;
    ScriptLines script;
    ScriptLines expected;
  };
  const Case cases[] = {
      {"the usual head",
       {"// Toolbar", "//", "", "IDR_X TOOLBAR 16, 15"},
       Concat({{"// Toolbar", "//"}, kToolbarLines, {"", "IDR_X TOOLBAR 16, 15"}})},
      {"lines between the title and the rule stay there",
       {"// Toolbar", "// made by hand", "", "//", "rest"},
       Concat({{"// Toolbar", "// made by hand", "", "//"}, kToolbarLines, {"rest"}})},
      {"only the first section counts",
       {"// Toolbar", "//", "// Toolbar", "//"},
       Concat({{"// Toolbar", "//"}, kToolbarLines, {"// Toolbar", "//"}})},
      {"a head in #if 0, in APSTUDIO_INVOKED or in a comment is none",
       {"#if 0", "// Toolbar", "//", "#endif", "#ifdef APSTUDIO_INVOKED", "// Toolbar", "//",
        "#endif", "/*", "// Toolbar", "//", "*/", "// Toolbar", "//", "rest"},
       Concat({{"#if 0", "// Toolbar", "//", "#endif", "#ifdef APSTUDIO_INVOKED", "// Toolbar",
                "//", "#endif", "/*", "// Toolbar", "//", "*/", "// Toolbar", "//"},
               kToolbarLines,
               {"rest"}})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsertToolbarText(Crlf(c.script), kToolbarLines), Crlf(c.expected)) << c.what;
  }
  // A title without its "//" gives no result at all. It isn't treated like a script without a
  // section, which gets a new one.
  EXPECT_EQ(InsertToolbarText(Crlf({"// Toolbar", "IDR_X TOOLBAR 16, 15"}), kToolbarLines),
            std::nullopt)
      << "a head that never closes";
}

// Without a "// Toolbar" head the function writes one itself and has to choose a place where the
// toolbar isn't excluded from compilation.
TEST(InsertToolbarText, GivesAScriptWithoutSectionOneTheCompilerReads) {
  const ScriptLines head{std::string(77, '/'), "//", "// Toolbar", "//", ""};
  const ScriptLines section = Concat({head, kToolbarLines});
  struct Case {
    const char* what;
    ScriptLines script;
    // The number of script lines that stay above the section; it may equal the script's size,
    // which means the end.
    std::size_t place;
    bool blankFirst;  // the section is set off from a line above it
  };
  // In the first case the TEXTINCLUDE block closes at index 9, after a nested #if 0 and #endif, so
  // the section starts at 10, still inside the language's #if. In the second it goes to 5, above
  // the blank line and comments that lead up to the closing #ifndef. The last case needs no extra
  // blank line because the script already ends with one.
  const Case cases[] = {
      {"after the TEXTINCLUDE block of the language",
       {"#include \"resource.h\"", "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)",
        "LANGUAGE 9, 1", "#ifdef APSTUDIO_INVOKED", "1 TEXTINCLUDE", "BEGIN", "#if 0", "#endif",
        "END", "#endif // APSTUDIO_INVOKED", "", "IDI_APP ICON \"res\\\\app.ico\"", "#endif",
        "#ifndef APSTUDIO_INVOKED", "#endif"},
       10,
       true},
      {"before a closing #ifndef APSTUDIO_INVOKED block and its comment",
       {"#include \"resource.h\"", "#ifdef APSTUDIO_INVOKED", "1 TEXTINCLUDE", "#endif",
        "IDI_APP ICON \"app.ico\"", "", "////", "// TEXTINCLUDE 3", "#ifndef APSTUDIO_INVOKED",
        "#include \"app.rc2\"", "#endif", ""},
       5,
       true},
      {"at the end of a plain script",
       {"#include \"resource.h\"", "IDI_APP ICON \"app.ico\""},
       2,
       true},
      {"at the end when other resources follow the last APSTUDIO_INVOKED block",
       {"#ifndef APSTUDIO_INVOKED", "#endif", "IDI_APP ICON \"app.ico\"", ""},
       4,
       false},
  };
  for (const Case& c : cases) {
    // Builds the expectation from the script itself: the first place lines, a blank one if needed,
    // the section, then the rest.
    ScriptLines expected(c.script.begin(), c.script.begin() + c.place);
    if (c.blankFirst) expected.push_back("");
    expected.insert(expected.end(), section.begin(), section.end());
    expected.insert(expected.end(), c.script.begin() + c.place, c.script.end());
    EXPECT_EQ(InsertToolbarText(Crlf(c.script), kToolbarLines), Crlf(expected)) << c.what;
  }
}

// Runs the functions that work on files. Each test gets a fresh fixture, so a test may change
// toolbar freely.
struct ScriptFiles : testing::Test {
  TempDir temp;
  TempDir project;
  ScriptedUi ui;
  // Its initializer calls project.File, so project has to be declared before it.
  ToolbarResource toolbar{"IDR_TOOLS", project.File("res/idr_tools.bmp"), "IDR_TOOLS", 16, 15,
                          kButtons};
  bool Insert(const std::string& path) {
    return InsertNewToolbarBlock(path, toolbar, ScriptDialect::Current, temp.Folder(), ui);
  }
  bool Replace(const std::string& path, const std::vector<ButtonEntry>& buttons) {
    return ReplaceToolbarBlock(path, "IDR_TOOLS", buttons, temp.Folder(), ui);
  }
  // Insert and Replace share this one output file. A result needed after the next call has to be
  // saved first.
  std::string Output() const { return ReadBytes(temp.File(kTempScriptName)); }
};

TEST_F(ScriptFiles, KeepTheScriptsEncodingAndLineEnds) {
  const std::vector<std::string> lines{"// Toolbar",           "//",    "",
                                       "IDR_X TOOLBAR 16, 15", "BEGIN", "END"};
  // Three encodings times two line ends make six scripts, which must all give the same lines and
  // keep their own format.
  for (const TextEncoding encoding :
       {TextEncoding::Bytes, TextEncoding::Utf8Bom, TextEncoding::Utf16LeBom}) {
    for (const LineEnd lineEnd : {LineEnd::CrLf, LineEnd::Lf}) {
      // The false leaves the last line without a line end; the insertion must not add one.
      const TextFormat format{encoding, lineEnd, false};
      const std::string path = project.Write("app.rc", EncodeText(lines, format));
      ASSERT_TRUE(Insert(path));
      TextFormat written;
      const std::vector<std::string> result = DecodeText(Output(), written);
      EXPECT_EQ(result, Concat({{"// Toolbar", "//"},
                                kToolbarLines,
                                {"", "IDR_X TOOLBAR 16, 15", "BEGIN", "END"}}));
      EXPECT_EQ(written.encoding, encoding);
      EXPECT_EQ(written.lineEnd, lineEnd);
      EXPECT_FALSE(written.endsWithLineEnd);
    }
  }
}

TEST_F(ScriptFiles, AnInsertionKeepsEveryOtherByte) {
  // Ends with the "//" line of the head, which has a bare LF while the lines before it have CR LF.
  // The inserted lines follow it and so end in LF too.
  const std::string head =
      kUtf16Bom + Utf16("// ") + std::string("\x00\xDC", 2) + Utf16("\r\n// Toolbar\r\n//\n");
  // The lone 7F makes the length odd, as half a code unit.
  const std::string tail = Utf16("\r\nIDR_X TOOLBAR 16, 15\r\n") + "\x7F";
  ASSERT_TRUE(Insert(project.Write("app.rc", head + tail)));
  std::string inserted;
  for (const std::string& line : kToolbarLines) inserted += Utf16(line + "\n");
  EXPECT_EQ(Output(), head + inserted + tail);
}

// Chains insertion, replacement and parser, so that each has to understand what the one before it
// wrote.
TEST_F(ScriptFiles, WhatTheyWriteParsesBack) {
  const std::string path =
      project.Write("app.rc", "// Toolbar\r\n//\r\n\r\nIDR_X TOOLBAR 16, 15\r\nBEGIN\r\nEND\r\n");
  ASSERT_TRUE(Insert(path));
  // Saved under its own name, because Replace writes to the file that Output reads.
  const std::string inserted = project.Write("inserted.rc", Output());
  ASSERT_TRUE(Replace(inserted, {ButtonEntry::Separator(), ButtonEntry::Button("ID_C")}));
  const std::string replaced = project.Write("replaced.rc", Output());
  ToolbarResource resource;
  ASSERT_TRUE(ParseToolbarResource(replaced, "IDR_TOOLS", resource, ui));
  // The parser hands the path back as the script spells it, with both backslashes.
  EXPECT_EQ(resource.bitmapPath, "res\\\\idr_tools.bmp");
  EXPECT_EQ(resource.buttonWidth, 16);
  EXPECT_EQ(resource.buttonHeight, 15);
  EXPECT_EQ(resource.entries,
            (std::vector<ButtonEntry>{ButtonEntry::Separator(), ButtonEntry::Button("ID_C")}));
}

TEST_F(ScriptFiles, FailForAMissingScriptAndANewToolbarWithoutIdentifier) {
  EXPECT_FALSE(Replace(project.File("missing.rc"), kButtons));
  EXPECT_FALSE(Insert(project.File("missing.rc")));
  // This script has a complete head, so the missing identifier is the only reason left for the
  // insertion to fail.
  const std::string path = project.Write("app.rc", "// Toolbar\r\n//\r\n");
  toolbar.toolbarId.clear();
  EXPECT_FALSE(Insert(path));
  // None of the three failures shows a message; the return value alone reports them.
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace morvane
