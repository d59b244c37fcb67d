/*
 * Runs RunCheck over small projects written to temporary folders and compares what it reports,
 * turned into short lines by Seen. The cases cover which scripts a list of files and folders leads
 * to, how options from a .morvane-check file combine with the caller's, and how a baseline takes
 * known findings out of the result. Inputs that cannot be read come back as problems beside the
 * findings, not in place of them.
 */
#include "lint/check_run.h"

#include <gtest/gtest.h>

#include "lint/baseline.h"
#include "lint_project.h"

namespace morvane::lint {
namespace {

using test::kLintHeader;
using test::kLintScript;
using test::LintProject;
using test::ProjectFiles;
using test::Replaced;
using test::StripBytes;
using test::TempDir;
using test::WriteLintProject;

// Buttons are 16 pixels wide and the script has two, so 16 pixels hold 1 cell and one picture is
// missing: strip-cells, an error.
const ProjectFiles kTooFewCells{{"res/toolbar.bmp", StripBytes(16, 15)}};
// 48 pixels hold 3 cells for two buttons: strip-extra-cells, a warning.
const ProjectFiles kExtraCell{{"res/toolbar.bmp", StripBytes(48, 15)}};

// "FILE:LINE: SEVERITY CODE" a finding, then "FILE: problem" an input that cannot be read
// ("-" for none), files relative to the folder.
std::vector<std::string> Seen(const CheckRun& run, const TempDir& dir) {
  // A path outside the folder is kept as it is, which covers a script given, and so reported, by a
  // relative path.
  const auto relative = [&](const std::string& path) {
    return path.starts_with(dir.Folder()) ? path.substr(dir.Folder().size()) : path;
  };
  std::vector<std::string> seen;
  for (const Finding& f : run.findings) {
    seen.push_back(relative(f.place.file) + ":" + std::to_string(f.place.line) + ": " +
                   SeverityName(f.severity) + " " + f.code);
  }
  for (const InputProblem& problem : run.problems) {
    seen.push_back((problem.file.empty() ? "-" : relative(problem.file)) + ": problem");
    EXPECT_FALSE(problem.text.empty());
  }
  return seen;
}

// The folder is searched below its top, and Other.RC counts in spite of its capitals; tree/three
// is sound and adds nothing. Findings follow the order of the arguments, but the problem of the
// folder without scripts comes before that of absent.rc, though absent.rc was named first.
TEST(CheckRun, ChecksEveryScriptAndEveryScriptBelowAFolder) {
  const TempDir dir;
  WriteLintProject(dir, "one", kTooFewCells);
  WriteLintProject(dir, "tree/two",
                   {{"app.rc", std::nullopt},
                    {"Other.RC", kLintScript},
                    {"res/toolbar.bmp", StripBytes(48, 15)}});
  WriteLintProject(dir, "tree/three", {});
  std::filesystem::create_directories(dir.Path() / "empty");
  const CheckRun run = RunCheck(
      {dir.File("absent.rc"), dir.File("one/app.rc"), dir.File("tree"), dir.File("empty")}, {});
  EXPECT_EQ(Seen(run, dir),
            (std::vector<std::string>{"one/app.rc:2: error strip-cells",
                                      "tree/two/Other.RC:2: warning strip-extra-cells",
                                      "empty: problem", "absent.rc: problem"}));
}

TEST(CheckRun, AToolbarIsAProblemWhenNoScriptDeclaresIt) {
  const TempDir dir;
  WriteLintProject(dir, "one", {});
  WriteLintProject(
      dir, "two",
      {{"app.rc", Replaced(Replaced(kLintScript, "IDR_MAINFRAME BITMAP", "IDR_OTHER BITMAP"),
                           "IDR_MAINFRAME TOOLBAR", "IDR_OTHER TOOLBAR")}});
  const std::vector<std::string> scripts{dir.File("one/app.rc"), dir.File("two/app.rc")};
  CheckOptions options;
  options.toolbarIds = {"IDR_OTHER"};
  EXPECT_EQ(Seen(RunCheck(scripts, options), dir), std::vector<std::string>{});
  options.toolbarIds = {"IDR_NONE"};
  // Two scripts were read and neither declares the toolbar, so the problem names no file.
  EXPECT_EQ(Seen(RunCheck(scripts, options), dir), std::vector<std::string>{"-: problem"});
  // One script reads here, so the missing toolbar is laid to that one, and absent.rc keeps its own
  // problem.
  EXPECT_EQ(Seen(RunCheck({dir.File("absent.rc"), scripts[0]}, options), dir),
            (std::vector<std::string>{"absent.rc: problem", "one/app.rc: problem"}))
      << "of the scripts that read";
}

struct ConfigCase {
  const char* name;
  std::string config;  // in the project's folder
  ProjectFiles files;
  std::vector<std::string> expected;
  CheckOptions commandLine = {};
};

// The last switch for a code wins. The caller's come after the config's, so enabling strip-cells
// there brings back the finding that the config turned off.
TEST(CheckRun, TakesTheOptionsOfTheNearestConfigFileThenTheCommandLines) {
  CheckOptions enabled;
  enabled.switches = {{"strip-cells", true}};
  // A config line may drop its dashes, put = or a blank before the value, and list codes with
  // commas. In the case of paths, one warning proves both: inc/afx.h was read, or ID_EDIT_BLUE
  // would be undefined, and ../code was searched, or nothing could be called unused.
  for (const ConfigCase& c : std::vector<ConfigCase>{
           {"a code turned off", "--disable strip-cells\n", kTooFewCells, {}},
           {"written without dashes, with =", "disable=strip-cells\n", kTooFewCells, {}},
           {"a list", "--disable=strip-height, strip-cells\n", kTooFewCells, {}},
           {"comments and empty lines",
            "# team settings\n\n  --warnings-as-errors  \r\n",
            kExtraCell,
            {"project/app.rc:2: error strip-extra-cells"}},
           {"paths from the config's folder",
            "--id-file inc/afx.h\n--sources ../code\n",
            {{"resource.h", Replaced(kLintHeader, "#define ID_EDIT_BLUE 32772\n", "")},
             {"inc/afx.h", "#define ID_EDIT_BLUE 32790\n"},
             {"../code/app.cpp", "ON_COMMAND(ID_EDIT_RED, OnRed)\n"}},
            {"project/app.rc:7: warning symbol-unused"}},
           {"the command line's switch after the config's",
            "--disable strip-cells\n",
            kTooFewCells,
            {"project/app.rc:2: error strip-cells"},
            enabled},
           {"an option it does not take",
            "--toolbar IDR_MAINFRAME\n",
            {},
            {"project/.morvane-check: problem"}},
           {"an unknown code", "--disable strip-cell\n", {}, {"project/.morvane-check: problem"}},
           {"an option without its value", "--sources\n", {}, {"project/.morvane-check: problem"}},
       }) {
    const TempDir dir;
    WriteLintProject(dir, "project", c.files);
    dir.Write("project/.morvane-check", c.config);
    // Only the nearest config file counts.
    dir.Write(".morvane-check", "--enable strip-cells\n");
    EXPECT_EQ(Seen(RunCheck({dir.File("project/app.rc")}, c.commandLine), dir), c.expected)
        << c.name;
  }
}

// Above a relative script's folder, up to the root when there is none.
TEST(CheckRun, LooksForTheConfigFileAboveARelativeScript) {
  const TempDir dir;
  WriteLintProject(dir, "project/rc", kTooFewCells);
  dir.Write("project/.morvane-check", "--disable strip-cells\n");
  WriteLintProject(dir, "alone", kTooFewCells);
  // The working directory belongs to the whole process, so it is saved here and put back before
  // the temporary folder is removed and other tests run.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path() / "project/rc");
  const CheckRun here = RunCheck({"app.rc"}, {});
  // From res, ../app.rc lies in rc, and the search has to climb from there to project.
  std::filesystem::current_path(dir.Path() / "project/rc/res");
  const CheckRun below = RunCheck({"../app.rc"}, {});
  // No config file lies in this folder or in the temporary one above it, so the finding stays. The
  // test counts on none further up turning strip-cells off.
  std::filesystem::current_path(dir.Path() / "alone");
  const CheckRun alone = RunCheck({"app.rc"}, {});
  std::filesystem::current_path(before);
  EXPECT_EQ(Seen(here, dir), std::vector<std::string>{});
  EXPECT_EQ(Seen(below, dir), std::vector<std::string>{});
  EXPECT_EQ(Seen(alone, dir), std::vector<std::string>{"app.rc:2: error strip-cells"});
}

TEST(CheckRun, SymbolUnusedNeedsTheSources) {
  LintProject project;
  CheckOptions options;
  options.switches = {{"symbol-unused", true}};
  EXPECT_EQ(Seen(RunCheck({project.script}, options), project.dir),
            std::vector<std::string>{"-: problem"});
}

// A baseline written of a run's findings, then the project changed.
struct BaselineCase {
  const char* name;
  ProjectFiles after;
  std::vector<std::string> expected;
};

TEST(CheckRun, LeavesOutTheFindingsOfItsBaselineByCodeFileAndSymbol) {
  // Two findings go into the baseline: strip-cells, for 1 cell under 2 buttons, and
  // symbol-undefined, for ID_EDIT_BLUE.
  const ProjectFiles before{
      {"res/toolbar.bmp", StripBytes(16, 15)},
      {"resource.h", Replaced(kLintHeader, "#define ID_EDIT_BLUE 32772\n", "")}};
  for (const BaselineCase& c : std::vector<BaselineCase>{
           {"nothing changed", {}, {}},
           {"lines added above", {{"app.rc", "// colours\n\n" + kLintScript}}, {}},
           {"a new finding of a recorded code",
            {{"app.rc", Replaced(kLintScript, "    BUTTON ID_EDIT_RED\n",
                                 "    BUTTON ID_EDIT_RED\n    BUTTON ID_EDIT_GREEN\n")}},
            {"app.rc:6: error symbol-undefined"}},
           {"a finding recorded once, now twice",
            {{"app.rc", Replaced(kLintScript, "    BUTTON ID_EDIT_RED\n",
                                 "    BUTTON ID_EDIT_BLUE\n    BUTTON ID_EDIT_RED\n")}},
            {"app.rc:8: error symbol-undefined"}},
       }) {
    LintProject project(before);
    const std::string baseline = project.dir.File("checks/baseline.txt");
    std::filesystem::create_directories(project.dir.Path() / "checks");
    project.dir.Write("checks/baseline.txt",
                      BaselineText(RunCheck({project.script}, {}).findings, baseline));
    // The changes are laid over the starting files. Without those, WriteLintProject would put the
    // sound files back and there would be nothing left for the baseline to leave out.
    ProjectFiles after = before;
    for (const auto& [path, bytes] : c.after) after[path] = bytes;
    WriteLintProject(project.dir, "", after);
    CheckOptions options;
    options.baseline = baseline;
    const CheckRun run = RunCheck({project.script}, options);
    EXPECT_EQ(Seen(run, project.dir), c.expected) << c.name;
  }
}

TEST(CheckRun, ABaselineThatCannotBeReadIsAProblem) {
  LintProject project(kTooFewCells);
  // The first text has two fields where a record has three; the second has three, but \q is not an
  // escape the reader takes. Such a baseline hides nothing: the strip-cells finding is still
  // reported.
  for (const std::string& text :
       {std::string("strip-cells\tapp.rc\n"), std::string("x\t\\q\ty\n")}) {
    CheckOptions options;
    options.baseline = project.dir.Write("baseline.txt", text);
    EXPECT_EQ(Seen(RunCheck({project.script}, options), project.dir),
              (std::vector<std::string>{"app.rc:2: error strip-cells", "baseline.txt: problem"}))
        << text;
  }
  CheckOptions options;
  options.baseline = project.dir.File("absent.txt");
  EXPECT_EQ(Seen(RunCheck({project.script}, options), project.dir),
            (std::vector<std::string>{"app.rc:2: error strip-cells", "absent.txt: problem"}));
}

TEST(Baseline, KeepsFieldsWithTabsAndBackslashesWhole) {
  const TempDir dir;
  const std::string path = dir.File("baseline.txt");
  // Fields are parted by tabs and escaped with backslashes, so names holding both show that
  // writing and reading undo each other.
  const Finding finding{
      {dir.File("a\tb\\c.rc"), 3, 1}, Severity::Error, "strip-cells", "ID\\X", "", ""};
  dir.Write("baseline.txt", BaselineText({finding}, path));
  const std::optional<Baseline> read = ReadBaseline(path);
  ASSERT_TRUE(read);
  // Code, file and symbol remain. The file is relative to the baseline's folder, and line and
  // severity are not recorded.
  EXPECT_EQ(*read, (Baseline{{"strip-cells", "a\tb\\c.rc", "ID\\X"}}));
}

}  // namespace
}  // namespace morvane::lint
