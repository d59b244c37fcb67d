/*
 * Pins down how script lines are split into live code, dead code, comments and directives, and how
 * code is cut into tokens. The LexedScript tests build one from a few lines and query it by line
 * index from 0; Regions condenses the answers into one letter per line, so that whole scripts
 * compare as strings. The Reader given to the lexer decides which symbols are known, so the same
 * lines can be dead for the resource compiler and live for any compiler.
 */
#include "rcread/script_lexer.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using Lines = std::vector<std::string>;

// Per line: 'c' code the compiler reads, 'x' dead code, 'D' a directive where the compiler reads,
// 'd' a dead one.
std::string Regions(const Lines& lines, Reader reader) {
  const LexedScript lexed(lines, reader);
  std::string regions;
  for (std::size_t i = 0; i < lexed.size(); ++i) {
    if (lexed.IsDirective(i)) {
      regions += lexed.IsLive(i) ? 'D' : 'd';
    } else {
      regions += lexed.IsLive(i) ? 'c' : 'x';
    }
  }
  return regions;
}

TEST(LexedScript, KnowsTheRegionsTheCompilerReads) {
  struct Case {
    const char* what;
    Lines lines;
    std::string script;  // for the resource compiler
    std::string header;  // for any compiler
  };
  // In the first case #elif 1 is taken, which leaves #else dead: c D x D c D x D. Where the two
  // strings differ, the resource compiler takes APSTUDIO_INVOKED as undefined and RC_INVOKED as
  // defined, while for any compiler both branches stay live. A letter is due for each physical
  // line, so a directive continued once gives two.
  const Case cases[] = {
      {"#if 0, #elif 1 and #else",
       {"a", "#if 0", "b", "#elif 1", "c", "#else", "d", "#endif"},
       "cDxDcDxD",
       "cDxDcDxD"},
      {"a group inside a dead one stays dead whatever it says",
       {"#if 0", "#if 1", "a", "#endif", "#else", "b", "#endif"},
       "DdxdDcD",
       "DdxdDcD"},
      {"APSTUDIO_INVOKED is the resource editor's, RC_INVOKED the resource compiler's",
       {"#ifdef APSTUDIO_INVOKED", "a", "#else", "b", "#endif", "#ifndef RC_INVOKED", "c",
        "#endif"},
       "DxDcDDxD",
       "DcDcDDcD"},
      {"defined() with ! && || as the compiler takes them; unknown symbols may hold either way",
       {"#if defined(APSTUDIO_INVOKED) && WHATEVER", "a", "#elif !defined APSTUDIO_INVOKED || X",
        "b", "#else", "c", "#endif", "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)", "d",
        "#else", "e", "#endif"},
       "DxDcDxDDcDcD",
       "DcDcDcDDcDcD"},
      {"a condition that does not parse may hold",
       {"#if _MSC_VER >= 1200", "a", "#else", "b", "#endif", "#if (0", "c", "#endif"},
       "DcDcDDcD",
       "DcDcDDcD"},
      {"continued lines join; the directive keeps all of its lines",
       {"#if 0 \\", "  || 1", "a", "#endif", "#define X \\", "  1"},
       "DDcDDD",
       "DDcDDD"},
      {"a directive in a comment is none, a comment's end and a stray #endif change nothing",
       {"/* #if 0", "*/ a", "// #if 0 \\", "#if 0", "#endif", "b"},
       "ccccDc",
       "ccccDc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Regions(c.lines, Reader::ResourceCompiler), c.script) << c.what;
    EXPECT_EQ(Regions(c.lines, Reader::AnyCompiler), c.header) << c.what;
  }
}

TEST(LexedScript, BlanksCommentsAndKeepsStringsAndColumns) {
  const Lines lines{"a /* b */ c // d",
                    "\"http://x/*y*/\" // z",
                    "/* open",
                    "still */ e",
                    "f // goes on \\",
                    "g",
                    "L\"//\" \"a\\\"b\" /**/"};
  const Lines code{"a         c     ",
                   "\"http://x/*y*/\"     ",
                   "       ",
                   "         e",
                   "f             ",
                   " ",
                   "L\"//\" \"a\\\"b\"     "};
  const LexedScript lexed(lines, Reader::ResourceCompiler);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lexed.Code(i), code[i]) << i;
  EXPECT_TRUE(lexed.EndsInComment(2));
  EXPECT_TRUE(lexed.StartsInComment(3));
  EXPECT_FALSE(lexed.EndsInComment(3));
  EXPECT_TRUE(lexed.StartsInComment(5)) << "a // comment ending in a backslash goes on";
}

TEST(LexedScript, SaysWhereLinesCanGoAndWhichLinesHoldWholeGroups) {
  const Lines lines{"a",      // 0
                    "#if 0",  // 1
                    "b",      // 2
                    "#endif", "c /* open", "*/",
                    "d \\",  // 6
                    "e",      "#ifdef X",  "f",  "#else", "g", "#endif"};
  const LexedScript lexed(lines, Reader::ResourceCompiler);
  // A place is the gap before a line: 3 lies before the #endif of a dead group, 5 inside the
  // comment opened on 4, 7 between a continued line and its rest. 13 equals the number of lines
  // and means the end.
  const std::vector<std::pair<std::size_t, bool>> places{
      {0, true},  {1, true}, {2, false}, {3, false}, {4, true},
      {5, false}, {6, true}, {7, false}, {8, true},  {13, true}};
  for (const auto& [at, live] : places) EXPECT_EQ(lexed.IsLivePlace(at), live) << at;
  // Both bounds are inclusive: 8 to 12 is balanced because the #endif on 12 counts.
  EXPECT_TRUE(lexed.Balanced(0, 4));
  EXPECT_TRUE(lexed.Balanced(8, 12));
  EXPECT_FALSE(lexed.Balanced(9, 12)) << "the #else and #endif of a group opened above";
  EXPECT_FALSE(lexed.Balanced(0, 2)) << "a group that goes on below";
}

TEST(LexedScript, JoinsADirectivesLinesAndSaysWhereItsTextLies) {
  const LexedScript lexed(Lines{"x", "  #  define ID_A /* a */ \\", "\t(32771)  // b"},
                          Reader::AnyCompiler);
  ASSERT_EQ(lexed.Directives().size(), 1u);
  const Directive& directive = lexed.Directives()[0];
  EXPECT_EQ(directive.keyword, "define");
  // The nine blanks are the one after ID_A, seven for the comment and the one before the dropped
  // backslash; the blanks and the comment at the end are cut.
  EXPECT_EQ(directive.text, "ID_A         \t(32771)");
  EXPECT_EQ(directive.first, 1u);
  EXPECT_EQ(directive.last, 2u);
  const auto value = directive.PlaceOf(directive.text.find('('));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->line, 2u);
  EXPECT_EQ(value->column, 1u);
  EXPECT_EQ(directive.PlaceOf(directive.text.size()), std::nullopt);
  EXPECT_EQ(lexed.DirectiveAt(1), &directive);
  // A continued directive is found by its first line, not by the one after it.
  EXPECT_EQ(lexed.DirectiveAt(2), nullptr);
}

TEST(ScriptTokens, AreWordsStringsAndMarks) {
  std::vector<std::string> seen;
  for (const ScriptToken& token : ScriptTokens("  IDR_X BITMAP L\"a \"\"b\"\" c\",{0x10}")) {
    const char kind = token.kind == ScriptToken::Kind::Word     ? 'w'
                      : token.kind == ScriptToken::Kind::String ? 's'
                                                                : 'm';
    seen.push_back(kind + std::string(":") + std::string(token.text));
  }
  // The L prefix and the doubled quotes stay in the string's text, and a number counts as a word.
  EXPECT_EQ(seen, (std::vector<std::string>{"w:IDR_X", "w:BITMAP", "s:L\"a \"\"b\"\" c\"", "m:,",
                                            "m:{", "w:0x10", "m:}"}));
}

}  // namespace
}  // namespace morvane
