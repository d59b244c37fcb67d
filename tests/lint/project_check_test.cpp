#include "lint/project_check.h"

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "lint_project.h"

namespace morvane::lint {
namespace {

using test::kLintHeader;
using test::kLintScript;
using test::LintProject;
using test::ProjectFiles;
using test::Replaced;
using test::StripBytes;

struct CheckCase {
  const char* name;
  ProjectFiles files;
  // "FILE:LINE: SEVERITY CODE", files relative to the project.
  std::vector<std::string> expected;
  std::vector<std::string> toolbars = {};
  std::vector<std::string> idFiles = {};  // in the project
  std::vector<std::string> standard = {};
};

const std::string kBitmapLine = "IDR_MAINFRAME BITMAP \"res\\\\toolbar.bmp\"\n";
const std::string kBlueItem = "        MENUITEM \"&Blue\", ID_EDIT_BLUE\n";
const std::string kBlueDefine = "#define ID_EDIT_BLUE 32772\n";
const std::string kSecondLanguage = "LANGUAGE 7, 1\nIDR_MAINFRAME TOOLBAR 16, 15\nBEGIN\n";
const std::string kSibling =
    "IDR_MAINFRAME_256 BITMAP \"res\\\\toolbar256.bmp\"\n"
    "IDR_MAINFRAME_256 TOOLBAR 16, 15\nBEGIN\n";  // its TOOLBAR line is 18

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Utf16Script(const std::string& text) {
  std::string crlf;
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return "\xFF\xFE" + Utf8ToUtf16Le(crlf);
}

class ProjectCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ProjectCheck, FindsWhatIsWrong) {
  const CheckCase& c = GetParam();
  LintProject project(c.files);
  CheckOptions options;
  options.toolbarIds = c.toolbars;
  for (const std::string& file : c.idFiles) options.idFiles.push_back(project.dir.File(file));
  for (const std::string& name : c.standard) options.standardSymbols.Add(name);
  std::vector<std::string> seen;
  for (const Finding& f : CheckProject(project.script, options)) {
    seen.push_back(project.Relative(f.file) + ":" + std::to_string(f.line) + ": " +
                   SeverityName(f.severity) + " " + f.code);
    EXPECT_FALSE(f.text.empty() || f.fix.empty()) << f.code << " says what and what to do";
  }
  EXPECT_EQ(seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, ProjectCheck,
    ::testing::Values(
        CheckCase{"a sound project", {}, {}},
        CheckCase{"the journal of an interrupted Generate, whatever it holds",
                  {{"app.rc.morvane-journal", "morvane journal 2\nstate committing\n"}},
                  {"app.rc.morvane-journal:0: error generate-interrupted"}},
        // Strips.
        CheckCase{"strip file missing",
                  {{"res/toolbar.bmp", std::nullopt}},
                  {"app.rc:2: error strip-missing"}},
        CheckCase{"no BITMAP line, found at the TOOLBAR line",
                  {{"app.rc", Replaced(kLintScript, kBitmapLine, "")}},
                  {"app.rc:2: error strip-missing"}},
        CheckCase{"strip of PNG data",
                  {{"res/toolbar.bmp", "\x89PNG\r\n\x1a\n" + std::string(32, '\0')}},
                  {"app.rc:2: error strip-format"}},
        CheckCase{"strip with its pixels cut off",
                  {{"res/toolbar.bmp", StripBytes(32, 15).substr(0, 200)}},
                  {"app.rc:2: error strip-unreadable"}},
        CheckCase{"fewer cells than buttons",
                  {{"res/toolbar.bmp", StripBytes(31, 15)}},
                  {"app.rc:2: error strip-cells"}},
        CheckCase{"cells beyond the buttons",
                  {{"res/toolbar.bmp", StripBytes(48, 15)}},
                  {"app.rc:2: warning strip-extra-cells"}},
        CheckCase{"strip lower than the buttons",
                  {{"res/toolbar.bmp", StripBytes(32, 14)}},
                  {"app.rc:2: error strip-height"}},
        CheckCase{"strip higher than the buttons",
                  {{"res/toolbar.bmp", StripBytes(32, 16)}},
                  {"app.rc:2: warning strip-taller"}},
        CheckCase{"variants of another size, names in any case",
                  {{"res/toolbar_TC.bmp", StripBytes(48, 15)},
                   {"res/Toolbar_gr.BMP", StripBytes(32, 15)},
                   {"res/toolbar_hT.bmp", StripBytes(32, 16)}},
                  {"app.rc:2: warning variant-size", "app.rc:2: warning variant-size"}},
        CheckCase{"header and strip named in another case",
                  {{"resource.h", std::nullopt},
                   {"Resource.h", kLintHeader},
                   {"res/toolbar.bmp", std::nullopt},
                   {"RES/Toolbar.BMP", StripBytes(32, 15)}},
                  {}},
        CheckCase{"a UTF-16LE script with CR LF",
                  {{"app.rc", Utf16Script(kLintScript)}, {"res/toolbar.bmp", StripBytes(16, 15)}},
                  {"app.rc:2: error strip-cells"}},
        // Blocks.
        CheckCase{
            "block without END before another resource",
            {{"app.rc", Replaced(kLintScript, "END\nIDR_MAINFRAME MENU", "IDR_MAINFRAME MENU")}},
            {"app.rc:3: error block-unclosed"}},
        CheckCase{"block without END at the end of the file",
                  {{"app.rc",
                    kBitmapLine + "IDR_MAINFRAME TOOLBAR 16, 15\nBEGIN\n  BUTTON ID_EDIT_RED\n"}},
                  {"app.rc:2: error block-unclosed"}},
        CheckCase{"no button size",
                  {{"app.rc", Replaced(kLintScript, "16, 15", "0, 15")}},
                  {"app.rc:3: error toolbar-size"}},
        CheckCase{"a TOOLBAR line indented by blanks is checked like any other",
                  {{"app.rc", Replaced(kLintScript, "IDR_MAINFRAME TOOLBAR 16, 15",
                                       " \tIDR_MAINFRAME TOOLBAR 0, 15")}},
                  {"app.rc:3: error toolbar-size"}},
        CheckCase{"blocks of one ID that differ",
                  {{"app.rc", kLintScript + kSecondLanguage + "    BUTTON ID_EDIT_RED\nEND\n"}},
                  // The second block draws from the same strip, which has a cell too many for it.
                  {"app.rc:2: warning strip-extra-cells", "app.rc:18: error blocks-differ"}},
        CheckCase{"blocks of one ID alike in two languages",
                  {{"app.rc", kLintScript + kSecondLanguage +
                                  "    BUTTON ID_EDIT_RED\n    SEPARATOR\n    BUTTON ID_EDIT_BLUE\n"
                                  "END\n"}},
                  {}},
        CheckCase{"a sibling with other buttons",
                  {{"app.rc", kLintScript + kSibling +
                                  "    BUTTON ID_EDIT_BLUE\n    BUTTON ID_EDIT_RED\nEND\n"},
                   {"res/toolbar256.bmp", StripBytes(32, 15)}},
                  {"app.rc:18: warning sibling-differs"}},
        CheckCase{"a sibling with a strip of other cells",
                  {{"app.rc", kLintScript + kSibling +
                                  "    BUTTON ID_EDIT_RED\n    SEPARATOR\n    BUTTON ID_EDIT_BLUE\n"
                                  "END\n"},
                   {"res/toolbar256.bmp", StripBytes(48, 15)}},
                  {"app.rc:17: warning strip-extra-cells", "app.rc:18: warning sibling-differs"}},
        // Toolbars checked.
        CheckCase{"a toolbar the script does not declare",
                  {},
                  {"app.rc:0: error toolbar-not-found"},
                  {"IDR_NONE"}},
        CheckCase{"every toolbar by default",
                  {{"app.rc", kLintScript + "IDR_OTHER TOOLBAR 16, 15\nBEGIN\nEND\n"}},
                  {"app.rc:17: error strip-missing"}},
        CheckCase{"only the toolbars named",
                  {{"app.rc", kLintScript + "IDR_OTHER TOOLBAR 16, 15\nBEGIN\nEND\n"}},
                  {},
                  {"IDR_MAINFRAME"}},
        // Symbols.
        CheckCase{"a button symbol no header defines",
                  {{"resource.h", Replaced(kLintHeader, kBlueDefine, "")}},
                  {"app.rc:7: error symbol-undefined"}},
        CheckCase{"found at its line past comments and directives of the block",
                  {{"app.rc", Replaced(kLintScript, "    SEPARATOR\n",
                                       "    // colours\n    SEPARATOR\n    /* two\n  lines */\n"
                                       "#ifdef X\n#endif\n")},
                   {"resource.h", Replaced(kLintHeader, kBlueDefine, "")}},
                  {"app.rc:12: error symbol-undefined"}},
        CheckCase{"defined by a further symbol file",
                  {{"resource.h", Replaced(kLintHeader, kBlueDefine, "")},
                   {"afx.h", "#define ID_EDIT_BLUE 0xE100\n"}},
                  {},
                  {},
                  {"afx.h"}},
        CheckCase{"a standard symbol",
                  {{"resource.h", Replaced(kLintHeader, kBlueDefine, "")}},
                  {},
                  {},
                  {},
                  {"ID_EDIT_BLUE"}},
        CheckCase{"a button given by number",
                  {{"app.rc", Replaced(kLintScript, "BUTTON ID_EDIT_BLUE", "BUTTON 32772")}},
                  {}},
        CheckCase{"a symbol file that cannot be read",
                  {},
                  {"absent.h:0: error id-file-unreadable"},
                  {},
                  {"absent.h"}},
        CheckCase{"no resource.h",
                  {{"resource.h", std::nullopt}},
                  {"app.rc:5: error symbol-undefined", "app.rc:7: error symbol-undefined",
                   "resource.h:0: error header-missing"}},
        CheckCase{"no script", {{"app.rc", std::nullopt}}, {"app.rc:0: error script-unreadable"}},
        CheckCase{"two button symbols with one value",
                  {{"resource.h", Replaced(kLintHeader, "32772", "0x8003")}},
                  {"resource.h:3: error symbol-clash"}},
        CheckCase{"one value through another symbol",
                  {{"resource.h",
                    Replaced(kLintHeader, kBlueDefine, "#define ID_EDIT_BLUE (ID_EDIT_RED)\n")}},
                  {"resource.h:3: error symbol-clash"}},
        CheckCase{"a symbol defined again with another value",
                  {{"resource.h", kLintHeader + "#define ID_EDIT_RED 100\n"}},
                  {"resource.h:9: error symbol-redefined"}},
        CheckCase{"defined again with the same value written otherwise",
                  {{"resource.h", kLintHeader + "#define ID_EDIT_RED (0x8003L)\n"}},
                  {}},
        CheckCase{
            "other values in other branches, or after #undef",
            {{"resource.h", kLintHeader + "#ifdef BIG\n#define IDX 1\n#elif SMALL\n#define IDX 2\n"
                                          "#else\n#define IDX 3\n#endif\n"
                                          "#undef ID_EDIT_RED\n#define ID_EDIT_RED 100\n"}},
            {}},
        CheckCase{"resource.h disagreeing with a further symbol file",
                  {{"afx.h", "#define ID_EDIT_RED 5\n"}},
                  {"resource.h:2: error symbol-redefined"},
                  {},
                  {"afx.h"}},
        CheckCase{
            "next command value not above a value used",
            {{"resource.h", Replaced(kLintHeader, "COMMAND_VALUE 32773", "COMMAND_VALUE 32772")}},
            {"resource.h:7: error next-command-value"}},
        CheckCase{"values past the command range and _APS_ lines aside",
                  {{"resource.h", kLintHeader + "#define IDD_BIG 60000\n"
                                                "#define _APS_NEXT_SYMED_VALUE 40000\n"}},
                  {}},
        CheckCase{"a negative value is the 16-bit ID it stands for",
                  {{"resource.h", Replaced(kLintHeader, "32772", "-32765")}},
                  {"resource.h:3: error symbol-clash"}},
        CheckCase{"a continued definition with a cast",
                  {{"resource.h", Replaced(kLintHeader, kBlueDefine,
                                           "#define ID_EDIT_BLUE \\\n((UINT)32771)\n")}},
                  {"resource.h:3: error symbol-clash"}},
        CheckCase{"a negative value the counter is not above",
                  {{"resource.h", Replaced(kLintHeader, "32772", "-32763")}},
                  {"resource.h:7: error next-command-value"}},
        CheckCase{"definitions in #if 0 and in comments are in force nowhere",
                  {{"resource.h", kLintHeader + "#if 0\n#define ID_EDIT_RED 100\n#endif\n"
                                                "/*\n#define ID_EDIT_RED 101\n*/\n"}},
                  {}},
        CheckCase{"a block in #if 0 before the live one is not checked",
                  {{"app.rc", Replaced(kLintScript, "IDR_MAINFRAME TOOLBAR",
                                       "#if 0\nIDR_MAINFRAME TOOLBAR 24, 24\nBEGIN\n"
                                       "    BUTTON ID_OLD\nEND\n#endif\nIDR_MAINFRAME TOOLBAR")}},
                  {}},
        CheckCase{
            "menu items in #if 0 use no symbol",
            {{"app.rc", Replaced(kLintScript, kBlueItem, "#if 0\n" + kBlueItem + "#endif\n")}},
            {"app.rc:7: warning symbol-unused"}},
        CheckCase{"a button on no menu or accelerator",
                  {{"app.rc", Replaced(kLintScript, kBlueItem, "")}},
                  {"app.rc:7: warning symbol-unused"}},
        CheckCase{"named only in a string and a comment",
                  {{"app.rc",
                    Replaced(kLintScript, kBlueItem,
                             "        MENUITEM \"ID_EDIT_BLUE\", ID_EDIT_RED // ID_EDIT_BLUE\n")}},
                  {"app.rc:7: warning symbol-unused"}},
        CheckCase{"on an accelerator, or after a string with slashes",
                  {{"app.rc", Replaced(kLintScript, kBlueItem,
                                       "        MENUITEM \"http://x\", ID_EDIT_RED\n") +
                                  "IDR_MAINFRAME ACCELERATORS\nBEGIN\n"
                                  "    \"B\", ID_EDIT_BLUE, VIRTKEY, CONTROL\nEND\n"}},
                  {}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) {
      std::string name;
      for (const char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
      return name;
    });

TEST(ProjectCheck, SaysWhatIsWrongAndWhatToDo) {
  LintProject project({{"res/toolbar.bmp", StripBytes(16, 15)}});
  const std::vector<Finding> findings = CheckProject(project.script, {});
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0],
            ErrorAt(project.script, 2, "strip-cells",
                    "the strip \"res\\\\toolbar.bmp\" of IDR_MAINFRAME holds 1 cell of 16 pixels "
                    "for 2 buttons",
                    "add the missing pictures to the strip, or remove buttons"));
}

}  // namespace
}  // namespace morvane::lint
