/*
 * Runs CheckProject on one small project at a time and compares the findings, unreadable inputs
 * and undeclared toolbars it returns. A table of cases drives the main test: a case starts from a
 * sound project, changes, adds or removes files, and names the exact lines expected in their exact
 * order. The constants repeat pieces of the shared script and header so that cases can cut or swap
 * them, and the line numbers in the table count on those pieces staying as they are. Two further
 * tests look at what the table leaves out: the wording of a finding, and its column and subject.
 */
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

// Files are laid over the sound project: a path with content replaces or adds a file, a path with
// nullopt takes it away, and an empty map leaves the project sound. The fields after expected have
// defaults, so a case sets just those it is about, by position or by name.
struct CheckCase {
  const char* name;
  ProjectFiles files;
  // "FILE:LINE: SEVERITY CODE", then "FILE: problem" for an input that cannot be read and
  // "ID: not declared" for a toolbar asked for that the script does not declare; files relative
  // to the project.
  std::vector<std::string> expected;
  // Empty means every toolbar the script declares. With IDs given the others are passed over, so
  // IDR_OTHER without a BITMAP line is reported in one case and not in the next. An ID the script
  // lacks is neither a finding nor a problem; it comes back in undeclaredToolbars.
  std::vector<std::string> toolbars = {};
  // Symbol files read besides the header. A symbol defined in one counts as defined, but a value
  // that disagrees is reported in the header: ID_EDIT_RED as 5 in afx.h gives symbol-redefined at
  // resource.h:2.
  std::vector<std::string> idFiles = {};  // in the project, as are the two below
  // Empty leaves the choice to the script's #include lines, where the first header with counters
  // is the one whose counters are checked. A header named here that cannot be read gives one
  // problem and nothing else, while a missing included one gives header-missing and an error at
  // each button.
  std::string header = {};
  // Without folders nothing is called unused. With them, a button's symbol must be named in the
  // code of a source below them; comments, strings, #if 0 and a .txt file do not count, nor do the
  // headers the check itself reads. A range counts by value: 32771 to 0x8004, which is 32772,
  // covers both buttons.
  std::vector<std::string> sources = {};
  // Applied in order, so a code turned off and then on is reported. Apart from these, a
  // morvane-check comment in the script or header turns a code off for the line it stands on or
  // the line after it, but not two lines down.
  std::vector<CodeSwitch> switches = {};
  bool warningsAsErrors = false;
};

const std::string kBitmapLine = "IDR_MAINFRAME BITMAP \"res\\\\toolbar.bmp\"\n";
// The menu's entry for the blue button. Taking it out is no finding by itself while no sources are
// given.
const std::string kBlueItem = "        MENUITEM \"&Blue\", ID_EDIT_BLUE\n";
const std::string kBlueDefine = "#define ID_EDIT_BLUE 32772\n";
// Follows the 16 lines of the script, so its TOOLBAR line is 18. The block is left open for a case
// to add buttons and END. With the red button alone it differs from the first block and also
// leaves one of the strip's two cells over, hence two findings.
const std::string kSecondLanguage = "LANGUAGE 7, 1\nIDR_MAINFRAME TOOLBAR 16, 15\nBEGIN\n";
// This toolbar is compared with IDR_MAINFRAME in buttons, their order and cells. A strip of 48
// pixels for two buttons is reported at its BITMAP line, 17, and as a difference at 18. With three
// buttons the 3 cells fit, so the difference at 18 is the one finding.
const std::string kSibling =
    "IDR_MAINFRAME_256 BITMAP \"res\\\\toolbar256.bmp\"\n"
    "IDR_MAINFRAME_256 TOOLBAR 16, 15\nBEGIN\n";  // its TOOLBAR line is 18
// The main toolbar's own buttons, with the END that kSibling leaves out. One case puts another
// blue button in front to make three.
const std::string kSiblingButtons =
    "    BUTTON ID_EDIT_RED\n    SEPARATOR\n    BUTTON ID_EDIT_BLUE\nEND\n";
const std::string kInclude = "#include \"resource.h\"\n";
const std::string kRedHandler = "ON_COMMAND(ID_EDIT_RED, &CView::OnRed)\n";

// googletest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct in place of the case's name.
void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Utf16Script(const std::string& text) {
  // Line ends are changed while the text is still UTF-8, where a newline is one byte. After the
  // conversion it takes two, and a loop over single bytes could not swap it.
  std::string crlf;
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return "\xFF\xFE" + Utf8ToUtf16Le(crlf);
}

// Empty, since the test body builds a LintProject for each case. It ties the parameter type to the
// suite's name.
class ProjectCheck : public ::testing::TestWithParam<CheckCase> {};

// Writes the case's files, turns its fields into CheckOptions, and flattens the result into one
// list: findings, then problems, then undeclared toolbars. The whole list is compared, so an extra
// finding fails a case just as a missing one does.
TEST_P(ProjectCheck, FindsWhatIsWrong) {
  const CheckCase& c = GetParam();
  LintProject project(c.files);
  CheckOptions options;
  options.toolbarIds = c.toolbars;
  for (const std::string& file : c.idFiles) options.idFiles.push_back(project.dir.File(file));
  // Left unset for an empty name: joined to the folder it would no longer be empty, and the
  // script's #include lines would not be used.
  if (!c.header.empty()) options.header = project.dir.File(c.header);
  for (const std::string& folder : c.sources)
    options.sourceFolders.push_back(project.dir.File(folder));
  options.switches = c.switches;
  options.warningsAsErrors = c.warningsAsErrors;
  const ScriptCheck check = CheckProject(project.script, options);
  std::vector<std::string> seen;
  for (const Finding& f : check.findings) {
    seen.push_back(project.Relative(f.place.file) + ":" + std::to_string(f.place.line) + ": " +
                   SeverityName(f.severity) + " " + f.code);
    EXPECT_FALSE(f.text.empty() || f.fix.empty()) << f.code << " says what and what to do";
  }
  for (const InputProblem& problem : check.problems) {
    seen.push_back(project.Relative(problem.file) + ": problem");
    EXPECT_FALSE(problem.text.empty());
  }
  for (const std::string& id : check.undeclaredToolbars) seen.push_back(id + ": not declared");
  EXPECT_EQ(seen, c.expected);
}

// Strips are counted in whole 16-pixel cells for two buttons: 31 pixels hold 1 cell, too few, and
// 48 hold 3, one too many. Heights are held against 15: 14 is an error, 16 a warning. The command
// counter must not run into a used value within the next few: 32772 is the blue button's, 32768
// reaches 32771 as its fourth value, but 32700 has 71 free values first. Negative values wrap at
// 65536, so -32763 is 32773, which the counter is not above.
INSTANTIATE_TEST_SUITE_P(
    Projects, ProjectCheck,
    ::testing::Values(
        CheckCase{"a sound project", {}, {}},
        CheckCase{"the journal of an interrupted Generate, whatever it holds",
                  {{"app.rc.morvane-journal", "morvane journal 2\nstate committing\n"}},
                  {"app.rc.morvane-journal:1: error generate-interrupted"}},
        // Strips.
        CheckCase{"strip file missing",
                  {{"res/toolbar.bmp", std::nullopt}},
                  {"app.rc:2: error strip-missing"}},
        CheckCase{"no BITMAP line, found at the TOOLBAR line",
                  {{"app.rc", Replaced(kLintScript, kBitmapLine, "")}},
                  {"app.rc:2: warning bitmap-line-missing"}},
        CheckCase{
            "a BITMAP line in #if 0 is none",
            {{"app.rc", Replaced(kLintScript, kBitmapLine, "#if 0\n" + kBitmapLine + "#endif\n")}},
            {"app.rc:5: warning bitmap-line-missing"}},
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
                  {{"app.rc", kInclude + kBitmapLine +
                                  "IDR_MAINFRAME TOOLBAR 16, 15\nBEGIN\n  BUTTON ID_EDIT_RED\n"}},
                  {"app.rc:3: error block-unclosed"}},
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
        CheckCase{
            "a sibling with more buttons and cells, found once",
            {{"app.rc", kLintScript + kSibling + "    BUTTON ID_EDIT_BLUE\n" + kSiblingButtons},
             {"res/toolbar256.bmp", StripBytes(48, 15)}},
            {"app.rc:18: warning sibling-differs"}},
        CheckCase{"a sibling with a strip of other cells",
                  {{"app.rc", kLintScript + kSibling +
                                  "    BUTTON ID_EDIT_RED\n    SEPARATOR\n    BUTTON ID_EDIT_BLUE\n"
                                  "END\n"},
                   {"res/toolbar256.bmp", StripBytes(48, 15)}},
                  {"app.rc:17: warning strip-extra-cells", "app.rc:18: warning sibling-differs"}},
        // Toolbars checked.
        CheckCase{
            "a toolbar the script does not declare", {}, {"IDR_NONE: not declared"}, {"IDR_NONE"}},
        CheckCase{"every toolbar by default",
                  {{"app.rc", kLintScript + "IDR_OTHER TOOLBAR 16, 15\nBEGIN\nEND\n"}},
                  {"app.rc:17: warning bitmap-line-missing"}},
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
                   {"afx.h", "#define ID_EDIT_BLUE 32790\n"}},
                  {},
                  {},
                  {"afx.h"}},
        CheckCase{"a framework symbol",
                  {{"app.rc", Replaced(kLintScript, "BUTTON ID_EDIT_BLUE", "BUTTON ID_FILE_NEW")}},
                  {}},
        CheckCase{"a button given by number",
                  {{"app.rc", Replaced(kLintScript, "BUTTON ID_EDIT_BLUE", "BUTTON 32772")}},
                  {}},
        CheckCase{"a symbol file that cannot be read", {}, {"absent.h: problem"}, {}, {"absent.h"}},
        CheckCase{"no resource.h, found at the line that includes it",
                  {{"resource.h", std::nullopt}},
                  {"app.rc:1: error header-missing", "app.rc:5: error symbol-undefined",
                   "app.rc:7: error symbol-undefined"}},
        CheckCase{"an include in #if 0 or in a comment includes nothing",
                  {{"app.rc", Replaced(kLintScript, kInclude,
                                       "#if 0\n" + kInclude + "#endif\n// " + kInclude)}},
                  {"app.rc:1: error header-missing", "app.rc:8: error symbol-undefined",
                   "app.rc:10: error symbol-undefined"}},
        CheckCase{
            "a script without toolbars needs no header",
            {{"app.rc", kInclude + "1 VERSIONINFO\nBEGIN\nEND\n"}, {"resource.h", std::nullopt}},
            {}},
        CheckCase{
            "a header of another name, from the script's #include",
            {{"app.rc", Replaced(kLintScript, "resource.h", "atldres.h")},
             {"resource.h", std::nullopt},
             {"atldres.h", Replaced(kLintHeader, "COMMAND_VALUE 32773", "COMMAND_VALUE 32772")}},
            {"atldres.h:7: warning next-command-value"}},
        CheckCase{"the first included header with counters, in any case; the others define too",
                  {{"app.rc", Replaced(kLintScript, kInclude,
                                       "#include \"afxres.h\"\n#include \"syms.h\"\n"
                                       "#include \"RESOURCE.H\"\n")},
                   {"syms.h", kBlueDefine},
                   {"resource.h", Replaced(Replaced(kLintHeader, kBlueDefine, ""),
                                           "COMMAND_VALUE 32773", "COMMAND_VALUE 32771")}},
                  {"resource.h:6: warning next-command-value"}},
        CheckCase{.name = "the header --header names",
                  .files = {{"resource.h", std::nullopt}, {"inc/app.h", kLintHeader}},
                  .expected = {},
                  .header = "inc/app.h"},
        CheckCase{.name = "a --header that cannot be read",
                  .files = {},
                  .expected = {"absent.h: problem"},
                  .header = "absent.h"},
        CheckCase{"no script", {{"app.rc", std::nullopt}}, {"app.rc: problem"}},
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
            "next command value taken",
            {{"resource.h", Replaced(kLintHeader, "COMMAND_VALUE 32773", "COMMAND_VALUE 32772")}},
            {"resource.h:7: warning next-command-value"}},
        CheckCase{
            "a value the next few new commands would take is taken",
            {{"resource.h", Replaced(kLintHeader, "COMMAND_VALUE 32773", "COMMAND_VALUE 32768")}},
            {"resource.h:7: warning next-command-value"}},
        CheckCase{
            "a counter below the values used with free values ahead",
            {{"resource.h", Replaced(kLintHeader, "COMMAND_VALUE 32773", "COMMAND_VALUE 32700")}},
            {}},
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
                  {"resource.h:7: warning next-command-value"}},
        CheckCase{"a button symbol with the value of a framework command",
                  {{"resource.h", Replaced(kLintHeader, "32772", "0xE100")}},
                  {"resource.h:3: error symbol-clash"}},
        CheckCase{
            "values equal as 16-bit IDs, one in a further symbol file",
            {{"resource.h", Replaced(Replaced(kLintHeader, kBlueDefine, ""), "32771", "32801")},
             {"afx.h", "#define ID_EDIT_BLUE -32735\n"}},
            {"resource.h:2: error symbol-clash"},
            {},
            {"afx.h"}},
        CheckCase{"definitions in #if 0 and in comments are in force nowhere",
                  {{"resource.h", kLintHeader + "#if 0\n#define ID_EDIT_RED 100\n#endif\n"
                                                "/*\n#define ID_EDIT_RED 101\n*/\n"}},
                  {}},
        CheckCase{"a block in #if 0 before the live one is not checked",
                  {{"app.rc", Replaced(kLintScript, "IDR_MAINFRAME TOOLBAR",
                                       "#if 0\nIDR_MAINFRAME TOOLBAR 24, 24\nBEGIN\n"
                                       "    BUTTON ID_OLD\nEND\n#endif\nIDR_MAINFRAME TOOLBAR")}},
                  {}},
        CheckCase{"a TOOLBAR block in a comment is not checked",
                  {{"app.rc", Replaced(kLintScript, "IDR_MAINFRAME TOOLBAR",
                                       "/*\nIDR_MAINFRAME TOOLBAR 0, 0\nBEGIN\n"
                                       "    BUTTON ID_OLD\nEND\n*/\nIDR_MAINFRAME TOOLBAR")}},
                  {}},
        CheckCase{"a BUTTON in #if 0 is no button",
                  {{"app.rc", Replaced(kLintScript, "    SEPARATOR\n",
                                       "#if 0\n    BUTTON ID_OLD\n#endif\n    SEPARATOR\n")}},
                  {}},
        // Handlers in the sources.
        CheckCase{"without --sources no button is called unused",
                  {{"app.rc", Replaced(kLintScript, kBlueItem, "")}},
                  {}},
        CheckCase{.name = "a button no source file names",
                  .files = {{"src/app.cpp", kRedHandler}},
                  .expected = {"app.rc:7: warning symbol-unused"},
                  .sources = {"src"}},
        CheckCase{.name = "handlers in any source file below the folders",
                  .files = {{"src/app.cpp", kRedHandler},
                            {"lib/view/view.h", "ON_UPDATE_COMMAND_UI(ID_EDIT_BLUE, OnBlueUi)\n"}},
                  .expected = {},
                  .sources = {"src", "lib"}},
        CheckCase{.name = "named only in a comment, a string or #if 0 of a source",
                  .files = {{"src/app.cpp",
                             kRedHandler + "// ID_EDIT_BLUE\nauto s = \"ID_EDIT_BLUE\";\n"
                                           "#if 0\nON_COMMAND(ID_EDIT_BLUE, OnBlue)\n#endif\n"},
                            {"src/notes.txt", "ID_EDIT_BLUE\n"}},
                  .expected = {"app.rc:7: warning symbol-unused"},
                  .sources = {"src"}},
        CheckCase{.name = "the headers the check reads name every symbol, and count for none",
                  .files = {{"app.cpp", kRedHandler}},
                  .expected = {"app.rc:7: warning symbol-unused"},
                  .sources = {"."}},
        CheckCase{.name = "a range a source handles",
                  .files = {{"resource.h", kLintHeader + "#define ID_COLOUR_FIRST 32771\n"
                                                         "#define ID_COLOUR_LAST 0x8004\n"},
                            {"src/app.cpp",
                             "ON_COMMAND_RANGE(ID_COLOUR_FIRST, ID_COLOUR_LAST, OnColour)\n"}},
                  .expected = {},
                  .sources = {"src"}},
        CheckCase{.name = "a command the framework handles",
                  .files = {{"app.rc", Replaced(kLintScript, "BUTTON ID_EDIT_BLUE",
                                                "BUTTON ID_WINDOW_CASCADE")},
                            {"src/app.cpp", kRedHandler}},
                  .expected = {},
                  .sources = {"src"}},
        CheckCase{
            .name = "one finding a symbol, however many toolbars show it",
            .files = {{"app.rc", kLintScript + kSibling + kSiblingButtons},
                      {"res/toolbar256.bmp", StripBytes(32, 15)},
                      {"src/app.cpp", ""}},
            .expected = {"app.rc:5: warning symbol-unused", "app.rc:7: warning symbol-unused"},
            .sources = {"src"}},
        CheckCase{.name = "a sources folder that is not there",
                  .files = {},
                  .expected = {"src: problem"},
                  .sources = {"src"}},
        // Controls.
        CheckCase{.name = "a code turned off",
                  .files = {{"res/toolbar.bmp", StripBytes(16, 15)}},
                  .expected = {},
                  .switches = {{"strip-cells", false}}},
        CheckCase{.name = "a code turned off and on again",
                  .files = {{"res/toolbar.bmp", StripBytes(16, 15)}},
                  .expected = {"app.rc:2: error strip-cells"},
                  .switches = {{"strip-cells", false}, {"strip-cells", true}}},
        CheckCase{.name = "symbol-unused turned off with --sources",
                  .files = {{"src/app.cpp", ""}},
                  .expected = {},
                  .sources = {"src"},
                  .switches = {{"symbol-unused", false}}},
        CheckCase{.name = "warnings as errors",
                  .files = {{"res/toolbar.bmp", StripBytes(48, 15)}},
                  .expected = {"app.rc:2: error strip-extra-cells"},
                  .warningsAsErrors = true},
        CheckCase{"suppressed by a comment on the line before",
                  {{"app.rc", Replaced(kLintScript, kBitmapLine,
                                       "// morvane-check: disable=strip-cells\n" + kBitmapLine)},
                   {"res/toolbar.bmp", StripBytes(16, 15)}},
                  {}},
        CheckCase{"suppressed by a comment on its line, one of its codes",
                  {{"app.rc", Replaced(kLintScript, "ID_EDIT_BLUE\n",
                                       "ID_EDIT_BLUE /* morvane-check: disable=strip-cells,"
                                       "symbol-undefined */\n")},
                   {"resource.h", Replaced(kLintHeader, kBlueDefine, "")}},
                  {}},
        CheckCase{"suppressed in a header",
                  {{"resource.h", Replaced(kLintHeader, "#define _APS_NEXT_COMMAND_VALUE 32773",
                                           "// morvane-check: disable=next-command-value\n"
                                           "#define _APS_NEXT_COMMAND_VALUE 32772")}},
                  {}},
        CheckCase{
            "not suppressed by another code, two lines above or outside a comment",
            {{"app.rc", Replaced(kLintScript, kBitmapLine,
                                 "// morvane-check: disable=strip-cells\n"
                                 "STRINGTABLE BEGIN 1 \"morvane-check: disable=strip-cells\" END\n"
                                 "IDR_MAINFRAME BITMAP \"res\\\\toolbar.bmp\" "
                                 "// morvane-check: disable=strip-height\n")},
             {"res/toolbar.bmp", StripBytes(16, 15)}},
            {"app.rc:4: error strip-cells"}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) {
      // googletest takes letters, digits and underscores in a parameter's name and needs it unique
      // within the suite. Other characters become underscores, so "no script" runs as no_script,
      // and two names that differ in punctuation alone would collide.
      std::string name;
      for (const char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
      return name;
    });

// The table compares file, line, severity and code; here one finding is compared whole, with its
// subject and both texts. The strip is 16 pixels wide, 16 / 16 = 1 cell, so the text also shows
// the singular beside "2 buttons".
TEST(ProjectCheck, SaysWhatIsWrongAndWhatToDo) {
  LintProject project({{"res/toolbar.bmp", StripBytes(16, 15)}});
  const std::vector<Finding> findings = CheckProject(project.script, {}).findings;
  // An assertion that ends the test, since findings[0] must not be read from an empty list.
  ASSERT_EQ(findings.size(), 1u);
  // The place holds the script's path as it was passed in, not relative to the project. The strip
  // is quoted as the script writes it, with its doubled backslash.
  EXPECT_EQ(findings[0],
            (Finding{{project.script, 2, 1},
                     Severity::Error,
                     "strip-cells",
                     "IDR_MAINFRAME",
                     "the strip \"res\\\\toolbar.bmp\" of IDR_MAINFRAME holds 1 cell of 16 pixels "
                     "for 2 buttons",
                     "add the missing pictures to the strip, or remove buttons"}));
}

// Where the findings stand in their lines, and what a baseline knows them by.
TEST(ProjectCheck, PlacesFindingsAtTheirSymbol) {
  struct PlaceCase {
    const char* name;
    ProjectFiles files;
    std::string expected;  // "FILE:LINE:COLUMN CODE SUBJECT"
  };
  // Columns count from 1. Four blanks, BUTTON and a blank take 11, so the symbol starts at 12; the
  // spaced-out #  define takes 12, so the name starts at 13. The wide character is two bytes in
  // UTF-8 but one column: 13 characters come before the symbol, giving 14, where bytes would give
  // 15. A counter is placed at its name, after the 8 characters of #define and its blank, and a
  // strip at the start of its BITMAP line.
  for (const PlaceCase& c : std::vector<PlaceCase>{
           {"a button's symbol",
            {{"resource.h", Replaced(kLintHeader, kBlueDefine, "")}},
            "app.rc:7:12 symbol-undefined ID_EDIT_BLUE"},
           {"a definition's name",
            {{"resource.h",
              Replaced(kLintHeader, kBlueDefine, "  #  define ID_EDIT_BLUE 32771\n")}},
            "resource.h:3:13 symbol-clash ID_EDIT_BLUE"},
           {"after a wide character, in characters",
            {{"app.rc",
              Replaced(kLintScript, "    BUTTON ID_EDIT_BLUE", "/*\xC3\xA9*/ BUTTON ID_EDIT_BLUE")},
             {"resource.h", Replaced(kLintHeader, kBlueDefine, "")}},
            "app.rc:7:14 symbol-undefined ID_EDIT_BLUE"},
           {"a counter",
            {{"resource.h", Replaced(kLintHeader, "COMMAND_VALUE 32773", "COMMAND_VALUE 32772")}},
            "resource.h:7:9 next-command-value _APS_NEXT_COMMAND_VALUE"},
           {"a strip, at its BITMAP line",
            {{"res/toolbar.bmp", StripBytes(16, 15)}},
            "app.rc:2:1 strip-cells IDR_MAINFRAME"},
       }) {
    LintProject project(c.files);
    const std::vector<Finding> findings = CheckProject(project.script, {}).findings;
    // A case must yield exactly one finding: with more it would be open which one the expected
    // line is about.
    ASSERT_EQ(findings.size(), 1u) << c.name;
    const Finding& f = findings[0];
    // Line and column shift when text is added before them, while code, file and subject stay.
    // That is why a baseline can match on those three.
    EXPECT_EQ(project.Relative(f.place.file) + ":" + std::to_string(f.place.line) + ":" +
                  std::to_string(f.place.column) + " " + f.code + " " + f.subject,
              c.expected)
        << c.name;
  }
}

}  // namespace
}  // namespace morvane::lint
