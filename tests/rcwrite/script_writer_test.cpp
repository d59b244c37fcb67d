#include "rcwrite/script_writer.h"

#include <gtest/gtest.h>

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

const std::vector<ButtonEntry> kButtons{ButtonEntry::Button("ID_A"), ButtonEntry::Separator(),
                                        ButtonEntry::Button("ID_B")};
const ScriptLines kNewBlock{"BEGIN", "\tBUTTON\tID_A", "\tSEPARATOR", "\tBUTTON\tID_B", "END"};

ScriptLines Concat(std::initializer_list<ScriptLines> parts) {
  ScriptLines out;
  for (const ScriptLines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(ReplaceToolbarLines, ReplacesOnlyTheBlockBodiesOfTheIdentifier) {
  struct Case {
    const char* what;
    ScriptLines script;
    ScriptLines expected;
  };
  const ScriptLines oldBlock{"BEGIN", "    BUTTON      ID_OLD", "END"};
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
       Concat({{"IDR_TOOLS TOOLBAR 16, 15"}, kNewBlock, {"IDR_X MENU", "BEGIN", "END"}})},
      {"every block of the identifier",
       Concat({{"IDR_TOOLS TOOLBAR 16, 15"}, oldBlock, {"IDR_TOOLS TOOLBAR 8, 8"}, oldBlock}),
       Concat({{"IDR_TOOLS TOOLBAR 16, 15"}, kNewBlock, {"IDR_TOOLS TOOLBAR 8, 8"}, kNewBlock})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceToolbarLines(c.script, "IDR_TOOLS", kButtons), c.expected) << c.what;
  }
}

TEST(ReplaceToolbarLines, AnEmptyListLeavesBeginAndEnd) {
  EXPECT_EQ(ReplaceToolbarLines({"IDR_TOOLS TOOLBAR 16, 15", "BEGIN", "BUTTON ID_OLD", "END"},
                                "IDR_TOOLS", {}),
            (ScriptLines{"IDR_TOOLS TOOLBAR 16, 15", "BEGIN", "END"}));
}

TEST(ReplaceToolbarLines, FailsWithoutEndOrWithoutTheBlock) {
  EXPECT_EQ(ReplaceToolbarLines({"IDR_TOOLS TOOLBAR 16, 15", "BEGIN", "BUTTON ID_OLD"}, "IDR_TOOLS",
                                kButtons),
            std::nullopt);
  EXPECT_EQ(
      ReplaceToolbarLines({"IDR_TOOLS2 TOOLBAR 16, 15", "BEGIN", "END"}, "IDR_TOOLS", kButtons),
      std::nullopt);
  EXPECT_EQ(ReplaceToolbarLines({" TOOLBAR 16, 15", "BEGIN", "END"}, "", kButtons), std::nullopt);
}

const ScriptLines kToolbarLines{"IDR_TOOLS\tBITMAP\t\"res\\\\idr_tools.bmp\"",
                                "",
                                "IDR_TOOLS\tTOOLBAR\t16,15",
                                "BEGIN",
                                "\tBUTTON\tID_A",
                                "\tSEPARATOR",
                                "\tBUTTON\tID_B",
                                "END",
                                ""};

TEST(InsertToolbarLines, GoesAfterTheHeadOfTheToolbarSection) {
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsertToolbarLines(c.script, kToolbarLines), c.expected) << c.what;
  }
  EXPECT_EQ(InsertToolbarLines({"// Toolbar", "IDR_X TOOLBAR 16, 15"}, kToolbarLines), std::nullopt)
      << "a head that never closes";
}

TEST(InsertToolbarLines, GivesAScriptWithoutSectionOneTheCompilerReads) {
  const ScriptLines head{std::string(77, '/'), "//", "// Toolbar", "//", ""};
  const ScriptLines section = Concat({head, kToolbarLines});
  struct Case {
    const char* what;
    ScriptLines script;
    std::size_t place;
    bool blankFirst;  // the section is set off from a line above it
  };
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
    ScriptLines expected(c.script.begin(), c.script.begin() + c.place);
    if (c.blankFirst) expected.push_back("");
    expected.insert(expected.end(), section.begin(), section.end());
    expected.insert(expected.end(), c.script.begin() + c.place, c.script.end());
    EXPECT_EQ(InsertToolbarLines(c.script, kToolbarLines), expected) << c.what;
  }
}

struct ScriptFiles : testing::Test {
  TempDir temp;
  TempDir project;
  ScriptedUi ui;
  ToolbarResource toolbar{"IDR_TOOLS", project.File("res/idr_tools.bmp"), "IDR_TOOLS", 16, 15,
                          kButtons};
  bool Insert(const std::string& path) {
    return InsertNewToolbarBlock(path, toolbar, kCurrentDialect, temp.Folder(), ui);
  }
  bool Replace(const std::string& path, const std::vector<ButtonEntry>& buttons) {
    return ReplaceToolbarBlock(path, "IDR_TOOLS", buttons, temp.Folder(), ui);
  }
  std::string Output() const { return ReadBytes(temp.File(kTempScriptName)); }
};

TEST_F(ScriptFiles, KeepTheScriptsEncodingAndLineEnds) {
  const std::vector<std::string> lines{"// Toolbar",           "//",    "",
                                       "IDR_X TOOLBAR 16, 15", "BEGIN", "END"};
  for (const TextEncoding encoding :
       {TextEncoding::Bytes, TextEncoding::Utf8Bom, TextEncoding::Utf16LeBom}) {
    for (const LineEnd lineEnd : {LineEnd::CrLf, LineEnd::Lf}) {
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

TEST_F(ScriptFiles, WhatTheyWriteParsesBack) {
  const std::string path =
      project.Write("app.rc", "// Toolbar\r\n//\r\n\r\nIDR_X TOOLBAR 16, 15\r\nBEGIN\r\nEND\r\n");
  ASSERT_TRUE(Insert(path));
  const std::string inserted = project.Write("inserted.rc", Output());
  ASSERT_TRUE(Replace(inserted, {ButtonEntry::Separator(), ButtonEntry::Button("ID_C")}));
  const std::string replaced = project.Write("replaced.rc", Output());
  ToolbarResource resource;
  ASSERT_TRUE(ParseToolbarResource(replaced, "IDR_TOOLS", resource, ui));
  EXPECT_EQ(resource.bitmapPath, "res\\\\idr_tools.bmp");
  EXPECT_EQ(resource.buttonWidth, 16);
  EXPECT_EQ(resource.buttonHeight, 15);
  EXPECT_EQ(resource.entries,
            (std::vector<ButtonEntry>{ButtonEntry::Separator(), ButtonEntry::Button("ID_C")}));
}

TEST_F(ScriptFiles, FailForAMissingScriptAndANewToolbarWithoutIdentifier) {
  EXPECT_FALSE(Replace(project.File("missing.rc"), kButtons));
  EXPECT_FALSE(Insert(project.File("missing.rc")));
  const std::string path = project.Write("app.rc", "// Toolbar\r\n//\r\n");
  toolbar.toolbarId.clear();
  EXPECT_FALSE(Insert(path));
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace morvane
