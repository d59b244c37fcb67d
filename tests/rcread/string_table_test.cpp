/*
 * Checks the reading of STRINGTABLE blocks and, beyond it, the texts that a toolbar's commands
 * get. ReadStringTables turns script lines into entries, errors, blocks with their language
 * sections, and code pages; Entries and Errors flatten the first two for comparison. The
 * ToolbarStrings tests go through ReadFrom and so start from the bytes of a script, whose encoding
 * has to be found first. ReadToolbarStrings then picks texts by the language of the toolbar's
 * block and by the values of the symbols.
 */
#include "rcread/string_table.h"

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "base/text_lines.h"
#include "base/unicode.h"
#include "rcread/language_strings.h"

namespace morvane {
namespace {

using Lines = std::vector<std::string>;

// "first-last ID=text" per entry, "line: what" per error; lines count from 0.
std::vector<std::string> Entries(const StringTables& tables) {
  std::vector<std::string> out;
  for (const StringEntry& e : tables.entries) {
    out.push_back(std::to_string(e.first) + "-" + std::to_string(e.last) + " " + e.id + "=" +
                  e.text);
  }
  return out;
}

std::vector<std::string> Errors(const StringTables& tables) {
  std::vector<std::string> out;
  for (const StringEntryError& e : tables.errors) {
    out.push_back(std::to_string(e.line) + ": " + e.what);
  }
  return out;
}

TEST(StringTables, ReadsEntriesAndReportsTheLinesThatAreNone) {
  struct Case {
    const char* what;
    Lines script;
    std::vector<std::string> entries;
    // Defaulted so that a case without bad lines can leave it out; the empty list is still
    // compared, so an unexpected error fails the case.
    std::vector<std::string> errors = {};
  };
  // Among the bad lines, ID_D on 6 is followed by a full entry on 7, so 6 is reported and 7 is
  // read; ID_F on 8 meets END and is reported too. If the line after a lone ID is itself broken,
  // its error replaces the one for the ID: 3 is listed, not 2. A block without BEGIN or END yields
  // one error at its header, and reading resumes below that header with the comment state as it
  // was there, so a later STRINGTABLE gets its own result.
  const Case cases[] = {
      {"as Visual Studio writes it",
       {"STRINGTABLE", "BEGIN", "    ID_FILE_NEW             \"Create a new document\\nNew\"",
        "    ID_FILE_OPEN            \"Open\"", "END"},
       {"2-2 ID_FILE_NEW=Create a new document\nNew", "3-3 ID_FILE_OPEN=Open"}},
      {"escapes: doubled quotes, backslash, tab; other escapes stay as written",
       {"STRINGTABLE", "BEGIN", "ID_A \"say \"\"hi\"\" \\\\ a\\tb \\x41\"", "END"},
       {"2-2 ID_A=say \"hi\" \\ a\tb \\x41"}},
      {"the ID alone on a line, then its string",
       {"STRINGTABLE", "BEGIN", "    ID_A_VERY_LONG_COMMAND_NAME", "",
        "                            \"Long\\nL\"", "END"},
       {"2-4 ID_A_VERY_LONG_COMMAND_NAME=Long\nL"}},
      {"memory flags, braces, lower case keywords, a comma and a wide string",
       {"stringtable moveable pure discardable", "{", "ID_A, \"a\"", "ID_B L\"b\"", "}"},
       {"2-2 ID_A=a", "3-3 ID_B=b"}},
      {"comments, quoted slashes and directives",
       {"// STRINGTABLE", "STRINGTABLE // strings", "/* BEGIN */ BEGIN",
        "ID_A \"http://x/*y*/\" // note", "/* ID_B \"b\"", "END */", "#ifdef _DEBUG", "ID_C \"c\"",
        "#endif", "END"},
       {"3-3 ID_A=http://x/*y*/", "7-7 ID_C=c"}},
      {"numbers as IDs",
       {"STRINGTABLE", "BEGIN", "57600 \"n\"", "0xE101 \"o\"", "END"},
       {"2-2 57600=n", "3-3 0xE101=o"}},
      {"bad lines are reported and the good ones around them read",
       {"STRINGTABLE", "BEGIN", "ID_A \"unclosed", "\"orphan\"", "ID_B \"b\"", "ID_C \"c\" extra",
        "ID_D", "ID_E \"e\"", "ID_F", "END"},
       {"4-4 ID_B=b", "7-7 ID_E=e"},
       {"2: unclosed quote", "3: missing ID", "5: text after the string", "6: missing string",
        "8: missing string"}},
      {"an ID waiting for its string takes the failure of the next line",
       {"STRINGTABLE", "BEGIN", "ID_A", "\"broken", "END"},
       {},
       {"3: unclosed quote"}},
      {"a block without END gives one error and no entries",
       {"STRINGTABLE", "BEGIN", "ID_A \"a\""},
       {},
       {"0: no END"}},
      {"a block without BEGIN leaves the lines after it to be read again",
       {"STRINGTABLE", "ID_A \"a\"", "STRINGTABLE", "BEGIN", "ID_B \"b\"", "END"},
       {"4-4 ID_B=b"},
       {"0: no BEGIN"}},
      {"a block without END leaves the lines after it to be read again, comments as at its header",
       {"STRINGTABLE", "BEGIN", "ID_A \"a\"", "STRINGTABLE", "BEGIN", "ID_B \"b\"", "/* open"},
       {},
       {"0: no END", "3: no END"}},
      {"a comment over several lines hides the lines within",
       {"STRINGTABLE", "BEGIN", "/*", "ID_A \"a\"", "END", "*/", "ID_B \"b\"", "END"},
       {"6-6 ID_B=b"}},
      {"an escaped quote does not end the string; a backslash at the end leaves it open",
       {"STRINGTABLE", "BEGIN", "ID_A \"a\\\" b\"", "ID_B \"b\\", "END"},
       {"2-2 ID_A=a\\\" b"},
       {"3: unclosed quote"}},
      {"blocks and entries in #if 0 and APSTUDIO_INVOKED are not read; an #else is",
       {"#if 0",
        "STRINGTABLE",
        "BEGIN",
        "ID_OFF \"off\"",
        "END",
        "#else",
        "STRINGTABLE",
        "BEGIN",
        "#if 0",
        "ID_OFF2 \"off\"",
        "#endif",
        "ID_A \"a\"",
        "END",
        "#endif",
        "#ifdef APSTUDIO_INVOKED",
        "STRINGTABLE",
        "BEGIN",
        "ID_S \"s\"",
        "END",
        "#endif"},
       {"11-11 ID_A=a"}},
      {"a string of several literals, on one line or on the lines after its ID",
       {"STRINGTABLE", "BEGIN", "ID_A \"first part\"", "     \" second\"", "ID_B", "  \"b1\"", "",
        "  // more", "  \"b2\"", "ID_C \"c1\" \"c2\"", "END"},
       {"2-3 ID_A=first part second", "4-8 ID_B=b1b2", "9-9 ID_C=c1c2"}},
  };
  for (const Case& c : cases) {
    const StringTables tables = ReadStringTables(c.script);
    EXPECT_EQ(Entries(tables), c.entries) << c.what;
    EXPECT_EQ(Errors(tables), c.errors) << c.what;
  }
}

TEST(StringTables, GiveWhereAStringLiesInItsLine) {
  const StringTables tables =
      ReadStringTables(Lines{"STRINGTABLE", "BEGIN", "  ID_A  \"a\"\"b\"  // c", "END"});
  ASSERT_EQ(tables.entries.size(), 1u);
  // Columns count from 0 and quoteEnd is one past the closing quote: two blanks, ID_A and two
  // blanks make 8, and the literal is six characters as written, doubled quote included, which
  // makes 14.
  EXPECT_EQ(tables.entries[0].quoteBegin, 8u);
  EXPECT_EQ(tables.entries[0].quoteEnd, 14u);
}

TEST(StringTables, KnowTheLanguageAndCodePageOfEachLine) {
  const Lines script{"LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US",  // 0
                     "#pragma code_page(1252)",
                     "STRINGTABLE",
                     "BEGIN",
                     "END",
                     "STRINGTABLE",  // 5: a language of its own
                     "LANGUAGE 7, 1",
                     "CHARACTERISTICS 3",
                     "BEGIN",
                     "END",
                     "language lang_german , sublang_german",  // 10
                     "# pragma code_page( 1251 )",
                     "STRINGTABLE",
                     "BEGIN",
                     "END",
                     "#pragma code_page(DEFAULT)"};  // 15
  const StringTables tables = ReadStringTables(script);
  ASSERT_EQ(tables.blocks.size(), 3u);
  EXPECT_EQ(tables.blocks[0].section, 1);
  EXPECT_EQ(tables.blocks[0].language, "LANGUAGELANG_ENGLISH,SUBLANG_ENGLISH_US");
  EXPECT_EQ(tables.blocks[1].section, 1) << "a block's own LANGUAGE starts no section";
  EXPECT_EQ(tables.blocks[1].language, "LANGUAGE7,1");
  EXPECT_EQ(tables.blocks[2].section, 2);
  EXPECT_EQ(tables.blocks[2].language, "LANGUAGELANG_GERMAN,SUBLANG_GERMAN");
  EXPECT_EQ(SectionAt(tables, 0), 0);
  EXPECT_EQ(SectionAt(tables, 9), 1);
  EXPECT_EQ(SectionAt(tables, 11), 2);
  EXPECT_EQ(SectionLanguage(tables, 0), "");
  EXPECT_EQ(CodePageAt(tables, 1), 1252) << "the default before any pragma";
  EXPECT_EQ(CodePageAt(tables, 12), 1251);
  EXPECT_EQ(CodePageAt(tables, 16), 1252) << "DEFAULT";
}

TEST(StringTables, TakeOnlyWellFormedCodePagePragmas) {
  const Lines script{"#PRAGMA CODE_PAGE(65001)",  // 0
                     "#pragma code_page(1251",    // no closing parenthesis
                     "#pragma code_pages(1251)",
                     "#pragma once",
                     "#pragma code_page(0)",  // 4
                     "#pragma code_page(12)3)",
                     "#pragma code_page()",
                     "  #  pragma  code_page ( 850 )  // comment"};
  const StringTables tables = ReadStringTables(script);
  EXPECT_EQ(tables.codePageLines, (std::vector<std::size_t>{0, 4, 5, 6, 7}));
  EXPECT_EQ(tables.codePages, (std::vector<int>{65001, 1252, 1252, 1252, 850}));
}

// Two language sections, each with its toolbar and strings, and the project's definitions.
const Lines kTwoLanguages{
    "LANGUAGE 9, 1",
    "IDR_BAR TOOLBAR 16, 15",
    "BEGIN",
    "    BUTTON ID_A",
    "END",
    "STRINGTABLE",
    "BEGIN",
    "    ID_A \"English A\\nA\"",
    "    32772 \"By number\"",
    "    ID_C \"Symbol C\"",
    "    32773 \"Number C\"",
    "END",
    "STRINGTABLE",
    "LANGUAGE 7, 1",
    "BEGIN",
    "    ID_D \"German D, in the English section\"",
    "END",
    "LANGUAGE 7, 1",
    "IDR_BAR TOOLBAR 16, 15",
    "BEGIN",
    "    BUTTON ID_A",
    "END",
    "STRINGTABLE",
    "BEGIN",
    "    ID_A \"Deutsch A\"",
    "END",
};
// ID_NEG is 32772 too, as a 16-bit ID.
const std::vector<DefinedValue> kValues{
    {"ID_B", 32772}, {"ID_B2", 32772}, {"ID_C", 32773}, {"ID_NEG", -32764}};

std::string Bytes(const Lines& lines) {
  return EncodeText(lines, TextFormat{});
}

ToolbarStringsRead ReadFrom(const std::string& bytes, const std::string& toolbarId,
                            const std::vector<DefinedValue>& values) {
  const ViewedText text = ViewLines(bytes);
  return ReadToolbarStrings(text.lines, text.text.format.encoding, toolbarId, values);
}

TEST(ToolbarStrings, ComeFromTheLanguageOfTheToolbarsFirstBlock) {
  const ToolbarStringsRead read = ReadFrom(Bytes(kTwoLanguages), "IDR_BAR", kValues);
  // The first IDR_BAR stands under LANGUAGE 9, 1, so Deutsch A is passed over, and so is ID_D,
  // whose block lies in that section but names LANGUAGE 7, 1 itself. The entry under 32772 goes to
  // each symbol of that value: ID_B, ID_B2 and ID_NEG, as -32764 + 65536 = 32772. ID_C is 32773
  // but also has an entry under its own name, and keeps that one. The numbers themselves are no
  // keys.
  const std::map<std::string, std::string> expected{{"ID_A", "English A\nA"},
                                                    {"ID_B", "By number"},
                                                    {"ID_B2", "By number"},
                                                    {"ID_C", "Symbol C"},
                                                    {"ID_NEG", "By number"}};
  EXPECT_EQ(read.byCommand, expected);
}

TEST(ToolbarStrings, AreReadInTheScriptsEncoding) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;  // of ID_A, UTF-8
  };
  const std::string body = "IDR_BAR TOOLBAR 16, 15\r\nBEGIN\r\nEND\r\nSTRINGTABLE\r\nBEGIN\r\n";
  // FF FE is the byte order mark of UTF-16LE. The literal is split before the e because a hex
  // escape takes in all the hex digits that follow, so the e would become part of it.
  const std::string utf16 = "\xFF\xFE" + Utf8ToUtf16Le(body +
                                                       "ID_A \"Gr\xC3\xB6\xC3\x9F"
                                                       "e \xE2\x9C\x93\"\r\nEND\r\n");
  const Case cases[] = {
      {"an 8-bit script without pragma is in code page 1252", body + "ID_A \"caf\xE9\"\r\nEND\r\n",
       "caf\xC3\xA9"},
      {"its pragma names its code page",
       "#pragma code_page(1251)\r\n" + body + "ID_A \"\xC4\xE0\"\r\nEND\r\n", "\xD0\x94\xD0\xB0"},
      {"UTF-16LE", utf16,
       "Gr\xC3\xB6\xC3\x9F"
       "e \xE2\x9C\x93"},
  };
  for (const Case& c : cases) {
    const ToolbarStringsRead read = ReadFrom(c.bytes, "IDR_BAR", {});
    // The map is const, so [] would not compile; at() throws if ID_A got no text, which fails the
    // test.
    EXPECT_EQ(read.byCommand.at("ID_A"), c.text) << c.what;
  }
}

TEST(ToolbarStrings, ComeFromTheWholeScriptWithoutAToolbarBlock) {
  // Without a block of that ID there is no language to choose by, so the entries of both languages
  // count and the first one of an ID wins. With the empty value list no symbol can claim an entry
  // written under a number.
  const ToolbarStringsRead read = ReadFrom(Bytes(kTwoLanguages), "IDR_NONE", {});
  EXPECT_EQ(read.byCommand.at("ID_A"), "English A\nA") << "the first entry of the ID";
  EXPECT_EQ(read.byCommand.at("ID_D"), "German D, in the English section");
}

}  // namespace
}  // namespace morvane
