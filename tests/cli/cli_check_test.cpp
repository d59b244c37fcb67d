/*
 * Runs the check command over small projects written to temporary folders and compares exit
 * status, output, error text and the files left behind. Many tests hand RunTool the words of a
 * command line; the SARIF and baseline tests fill in the arguments themselves and call
 * CheckScripts through RunCheck, and one test looks only at what ParseArguments makes of the
 * options. The CheckRun fixture gives each of its tests an empty data folder. The scoped helpers
 * change the environment and current folder of the whole process and put them back at the end of
 * their scope, so these tests can't share a process in parallel.
 */
#include "cli/cli_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "cli/cli_arguments.h"
#include "cli_project.h"
#include "json_value.h"
#include "lint_project.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

using test::kLintHeader;
using test::LintProject;
using test::Replaced;
using test::RunTool;
using test::StripBytes;
using test::TempDir;

// An environment variable set for one test.
class ScopedVariable {
 public:
  // The old value is copied before setenv, which may invalidate the text getenv points to. Only
  // the pointer to the name is kept, so the name must outlive the object, as a string literal
  // does.
  ScopedVariable(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was not set before is removed again, not left behind as an empty one.
  ~ScopedVariable() {
    if (m_old) {
      setenv(m_name, m_old->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

// The symbol file list of the data folder is left out unless a test gives one.
struct CheckRun : ::testing::Test {
  // Must stay above dataHome: members are built in the order declared, and dataHome reads this
  // folder's path. They are destroyed in reverse, so the variable is restored first.
  TempDir data;
  ScopedVariable dataHome{"XDG_DATA_HOME", data.Folder()};
};

// Tests cut this exact text out of kLintHeader to leave ID_EDIT_BLUE undefined, and write it to
// another file to define it there.
const std::string kBlueDefine = "#define ID_EDIT_BLUE 32772\n";

// The files are only the differences from a project that passes the check; std::nullopt in place
// of a text leaves the file out.
struct StatusCase {
  const char* name;
  test::ProjectFiles files;
  std::vector<std::string> options;
  int status;
};

// Status 0 covers warnings as well, 1 means at least one error, and 2 that the check could not be
// run as asked. With 16-pixel cells and two buttons, a strip 48 wide has 3 cells and only warns,
// while one 16 wide has 1 cell and is an error.
TEST_F(CheckRun, ExitsWithOneOnErrorsAndTwoOnUsageErrors) {
  for (const StatusCase& c : std::vector<StatusCase>{
           {"sound", {}, {}, 0},
           {"warnings only", {{"res/toolbar.bmp", StripBytes(48, 15)}}, {}, 0},
           {"an error", {{"res/toolbar.bmp", StripBytes(16, 15)}}, {}, 1},
           {"an error in a toolbar not checked",
            {{"app.rc", test::kLintScript + "IDR_OTHER TOOLBAR 16, 15\nBEGIN\nEND\n"}},
            {"--toolbar", "IDR_MAINFRAME"},
            0},
           {"a symbol the --id-file defines",
            {{"resource.h", Replaced(kLintHeader, kBlueDefine, "")}, {"afx.h", kBlueDefine}},
            {"--id-file", "afx.h"},
            0},
           {"a script that is not there", {{"app.rc", std::nullopt}}, {}, 2},
           {"an --id-file that is not there", {}, {"--id-file", "absent.h"}, 2},
           {"a --toolbar the script does not declare", {}, {"--toolbar", "IDR_NONE"}, 2},
           {"no format given to --format", {}, {"--format"}, 2},
           {"an unknown format", {}, {"--format", "xml"}, 2},
           {"a second script that is not there", {}, {"other.rc"}, 2},
           {"the project's folder", {{"res/toolbar.bmp", StripBytes(16, 15)}}, {"."}, 1},
           {"a code turned off",
            {{"res/toolbar.bmp", StripBytes(16, 15)}},
            {"--disable=strip-cells"},
            0},
           {"warnings as errors",
            {{"res/toolbar.bmp", StripBytes(48, 15)}},
            {"--warnings-as-errors"},
            1},
           {"an unknown code", {}, {"--enable", "strip-cell"}, 2},
           {"symbol-unused without --sources", {}, {"--enable", "symbol-unused"}, 2},
       }) {
    // Each case gets a fresh project, so no case sees another's files.
    LintProject project(c.files);
    std::vector<std::string> words{"check", project.script};
    for (const std::string& option : c.options) {
      // The table is made before the project's folder is known, so names ending in .h and the lone
      // dot become paths in it here. Everything else is passed as written, including other.rc.
      words.push_back(option.ends_with(".h") || option == "." ? project.dir.File(option) : option);
    }
    EXPECT_EQ(RunTool(words).status, c.status) << c.name;
  }
  // Kept out of the table because the loop always gives a script.
  EXPECT_EQ(RunTool({"check"}).status, 2);
}

// The whole output is compared, so the order of the findings and the place, severity, fix and code
// of each are fixed too. The doubled backslash in the strip's name is expected in the output
// itself.
TEST_F(CheckRun, PrintsOneFindingALineAsCompilersDo) {
  LintProject project({{"res/toolbar.bmp", StripBytes(16, 15)},
                       {"resource.h", Replaced(kLintHeader, kBlueDefine, "")}});
  const auto run = RunTool({"check", project.script});
  EXPECT_EQ(run.out,
            project.script +
                ":2:1: error: the strip \"res\\\\toolbar.bmp\" of IDR_MAINFRAME holds 1 cell of 16 "
                "pixels for 2 buttons (fix: add the missing pictures to the strip, or remove "
                "buttons) [strip-cells]\n" +
                project.script +
                ":7:12: error: the button symbol ID_EDIT_BLUE of IDR_MAINFRAME is defined by no "
                "header (fix: define ID_EDIT_BLUE in resource.h, or name the header that does) "
                "[symbol-undefined]\n");
  // Findings belong to the output; even errors among them leave the error stream empty.
  EXPECT_EQ(run.err, "");
}

TEST_F(CheckRun, GivesTheFindingsAsJson) {
  LintProject project({{"res/toolbar.bmp", StripBytes(48, 15)}});
  const auto run = RunTool({"check", project.script, "--format", "json"});
  EXPECT_EQ(run.status, 0);
  // The path stands inside a JSON string, so a backslash in it comes out doubled; a path without
  // any is unchanged.
  const std::string file = Replaced(project.script, "\\", "\\\\");
  // The two backslashes in the strip's name become four once escaped for JSON. 48 pixels make 3
  // cells for 2 buttons, hence the last 1 cell in the text.
  EXPECT_EQ(run.out,
            "[\n  {\"file\": \"" + file +
                "\", \"line\": 2, \"column\": 1, \"severity\": \"warning\", \"code\": "
                "\"strip-extra-cells\", "
                "\"text\": \"the strip \\\"res\\\\\\\\toolbar.bmp\\\" of IDR_MAINFRAME holds 3 "
                "cells of 16 pixels for 2 buttons; no button draws the last 1 cell\", \"fix\": "
                "\"remove the unused cells, or add buttons for them\"}\n]\n");
  // No findings still give a whole JSON array. The unnamed project lives until the end of the full
  // expression, so its files are there while the tool runs.
  EXPECT_EQ(RunTool({"check", LintProject().script, "--format", "json"}).out, "[]\n");
}

// What the check's options set, as the command line gives them.
TEST(CheckCommandLine, ReadsTheChecksOptions) {
  // Each case reduces the arguments to one string, so options of different types fit one table.
  struct Case {
    std::vector<std::string> words;
    std::function<std::string(const cli::Arguments&)> value;
    std::string expected;
  };
  // A semicolon after every word keeps the boundaries visible: two words can't pass for one joined
  // word.
  const auto joined = [](const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += word + ";";
    return text;
  };
  // Keeps the order of the switches, as a code may be turned off and on again: strip-cells appears
  // once with a minus and later with a plus. The list given to one --disable is split at the
  // comma, without the space after it.
  const auto switches = [](const cli::Arguments& a) {
    std::string text;
    for (const lint::CodeSwitch& change : a.check.switches) {
      text += (change.on ? "+" : "-") + change.code + ";";
    }
    return text;
  };
  const auto scripts = [&](const cli::Arguments& a) { return joined(a.positional); };
  const auto sources = [&](const cli::Arguments& a) { return joined(a.check.sourceFolders); };
  const auto files = [](const cli::Arguments& a) {
    return a.check.header + ";" + a.check.baseline + ";" + a.writeBaseline;
  };
  const auto strict = [](const cli::Arguments& a) {
    return std::string(a.check.warningsAsErrors ? "errors" : "warnings");
  };
  const auto format = [](const cli::Arguments& a) { return a.format; };
  const Case cases[] = {
      {{"check", "a.rc", "src", "b.rc"}, scripts, "a.rc;src;b.rc;"},
      {{"check", "a.rc", "--disable", "strip-cells, strip-height", "--enable=strip-cells",
        "--disable", "variant-size"},
       switches,
       "-strip-cells;-strip-height;+strip-cells;-variant-size;"},
      {{"check", "a.rc", "--sources", "src", "--sources=lib"}, sources, "src;lib;"},
      {{"check", "a.rc", "--header=inc/app.h", "--baseline", "base", "--write-baseline=new"},
       files,
       "inc/app.h;base;new"},
      {{"check", "a.rc", "--warnings-as-errors"}, strict, "errors"},
      {{"check", "a.rc"}, strict, "warnings"},
      {{"check", "a.rc", "--format", "sarif"}, format, "sarif"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value(cli::ParseArguments(c.words)), c.expected) << c.words.back();
  }
}

// A command line that is refused ends with 2 and shows the usage along with the reason. One
// unknown code is enough to refuse a list that also holds a known one.
TEST(CheckCommandLine, RefusesWhatItCannotRun) {
  for (const auto& [words, told] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"check", "a.rc", "--disable", "strip-cells,no-such-code"},
            "the check has no code \"no-such-code\""},
           {{"check", "a.rc", "--format", "xml"}, "--format"},
           {{"check"}, "check needs a script or a folder"},
           {{"check", "a.rc", "--new", "IDR_X"}, "check takes no option --new"},
       }) {
    const auto run = RunTool(words);
    EXPECT_EQ(run.status, 2) << told;
    EXPECT_NE(run.err.find(told), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("usage: morvane-cli check"), std::string::npos) << run.err;
  }
}

// The same project gives the same findings on every machine: the symbol files the window's
// settings list count for nothing.
TEST_F(CheckRun, ReadsNothingOfTheDataFolder) {
  LintProject project({{"resource.h", Replaced(kLintHeader, kBlueDefine, "")}});
  // The listed file really defines the missing symbol, so reading the list would make the error go
  // away.
  const std::string defines = data.Write("afx.h", kBlueDefine);
  fs::create_directories(data.Path() / "morvane");
  data.Write("morvane/idfiles.txt", defines + "\n");
  const auto run = RunTool({"check", project.script});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("[symbol-undefined]"), std::string::npos) << run.out;
  // The same file named by --id-file clears the error, which shows that the run above failed only
  // because the list was not read.
  EXPECT_EQ(RunTool({"check", project.script, "--id-file", defines}).status, 0);
}

// Unlike a refused command line, an input that can't be used gives exactly one line on the error
// stream, without the usage, and nothing on the output.
TEST_F(CheckRun, TellsOfInputsThatCannotBeReadOnTheErrorStream) {
  LintProject project;
  const std::string absent = project.dir.File("absent.h");
  for (const auto& [options, told] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--id-file", absent}, absent + ": the symbol file is missing or cannot be read"},
           {{"--toolbar", "IDR_NONE"},
            project.script + ": the script declares no TOOLBAR IDR_NONE"},
       }) {
    std::vector<std::string> words{"check", project.script};
    words.insert(words.end(), options.begin(), options.end());
    const auto run = RunTool(words);
    EXPECT_EQ(run.status, 2) << told;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "morvane-cli: " + told + "\n");
  }
}

// The current folder for one test.
class ScopedFolder {
 public:
  // The old folder is stored by the initializer, before the body changes it.
  explicit ScopedFolder(const fs::path& folder) : m_old(fs::current_path()) {
    fs::current_path(folder);
  }
  ~ScopedFolder() { fs::current_path(m_old); }

 private:
  fs::path m_old;
};

// The type is tested first, so a missing or non-text level fails the expectation without being
// read as a string.
bool IsLevel(const test::JsonValue& level) {
  return level.IsString() && (level.String() == "error" || level.String() == "warning" ||
                              level.String() == "note" || level.String() == "none");
}

// What code-scanning services need of a SARIF 2.1.0 log, and what each result says.
std::vector<std::string> SarifResults(const test::JsonValue& log) {
  EXPECT_EQ(log["version"].String(), "2.1.0");
  const test::JsonValue& driver = log["runs"][0]["tool"]["driver"];
  EXPECT_EQ(driver["name"].String(), "morvane-cli");
  EXPECT_FALSE(driver["version"].String().empty());
  // Gathered in the log's order, because a result's ruleIndex is a position in this list.
  std::vector<std::string> rules;
  for (const test::JsonValue& rule : driver["rules"].Items()) {
    rules.push_back(rule["id"].String());
    EXPECT_FALSE(rule["shortDescription"]["text"].String().empty()) << rules.back();
    EXPECT_TRUE(IsLevel(rule["defaultConfiguration"]["level"])) << rules.back();
  }
  std::vector<std::string> results;
  for (const test::JsonValue& result : log["runs"][0]["results"].Items()) {
    const std::string& rule = result["ruleId"].String();
    const auto index = static_cast<std::size_t>(result["ruleIndex"].Number());
    // The bound is tested before the index is used, so a wrong ruleIndex fails the test and reads
    // nothing outside the list.
    EXPECT_TRUE(index < rules.size() && rules[index] == rule) << rule;
    EXPECT_TRUE(IsLevel(result["level"])) << rule;
    EXPECT_FALSE(result["message"]["text"].String().empty()) << rule;
    EXPECT_EQ(result["locations"].Items().size(), 1u) << rule;
    const test::JsonValue& location = result["locations"][0]["physicalLocation"];
    const double line = location["region"]["startLine"].Number();
    EXPECT_GE(line, 1) << rule;
    // One line for each result, such as "caf%E9%201/app.rc:2 error strip-cells", so that a test
    // can compare the whole list at once.
    results.push_back(location["artifactLocation"]["uri"].String() + ":" +
                      std::to_string(static_cast<int>(line)) + " " + result["level"].String() +
                      " " + rule);
  }
  return results;
}

// check's body with the arguments, as the command line would give them.
test::CliRun RunCheck(const cli::CheckArguments& check) {
  // For tests that set the arguments directly, without ParseArguments. The check runs in its own
  // statement so that both streams are filled before they are read.
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::CheckScripts(check, out, err);
  return {status, out.str(), err.str()};
}

TEST_F(CheckRun, GivesSarifForCodeScanning) {
  const TempDir dir;
  // A folder name that is no UTF-8, as older Windows projects have.
  test::WriteLintProject(dir, "caf\xE9 1",
                         {{"res/toolbar.bmp", StripBytes(16, 15)},
                          {"resource.h", Replaced(kLintHeader, kBlueDefine, "")}});
  // The expected addresses are relative to this folder. Declared after dir, so the process leaves
  // the folder before dir is destroyed.
  const ScopedFolder here(dir.Path());
  cli::CheckArguments check;
  check.inputs = {dir.File("caf\xE9 1/app.rc")};
  check.format = "sarif";
  check.options.warningsAsErrors = true;
  const auto run = RunCheck(check);
  EXPECT_EQ(run.status, 1);
  const std::optional<test::JsonValue> log = test::ReadJson(run.out);
  ASSERT_TRUE(log) << run.out;
  // Bytes are percent-encoded one by one: E9 becomes %E9 and the space %20, so the folder's final
  // 1 follows directly as %201.
  EXPECT_EQ(SarifResults(*log),
            (std::vector<std::string>{"caf%E9%201/app.rc:2 error strip-cells",
                                      "caf%E9%201/app.rc:7 error symbol-undefined"}));
  check.inputs = {dir.File("caf\xE9 1")};
  EXPECT_EQ(RunCheck(check).out, run.out) << "the scripts below a folder";
  // With both codes off nothing is left to report, yet the log must still be a valid one, with its
  // rules and an empty list of results.
  check.options.switches = {{"strip-cells", false}, {"symbol-undefined", false}};
  const auto clean = RunCheck(check);
  EXPECT_EQ(clean.status, 0);
  const std::optional<test::JsonValue> empty = test::ReadJson(clean.out);
  ASSERT_TRUE(empty) << clean.out;
  EXPECT_EQ(SarifResults(*empty), std::vector<std::string>{});
}

// The first run writes the baseline and the second reads it; the third adds a new error to show
// that only what the baseline holds is left out.
TEST_F(CheckRun, WritesABaselineThatLaterRunsLeaveOut) {
  LintProject project({{"res/toolbar.bmp", StripBytes(16, 15)}});
  cli::CheckArguments check;
  check.inputs = {project.script};
  check.writeBaseline = project.dir.File("toolbar-baseline");
  const auto written = RunCheck(check);
  // The run that writes the baseline still prints the error but ends with 0.
  EXPECT_EQ(written.status, 0);
  EXPECT_NE(written.out.find("[strip-cells]"), std::string::npos) << written.out;
  // Cleared so that the next runs only read the baseline and don't write it anew.
  check.writeBaseline.clear();
  check.options.baseline = project.dir.File("toolbar-baseline");
  EXPECT_EQ(RunCheck(check).status, 0);
  // Adds an undefined symbol beside the strip error already in the baseline, so the status of 1
  // below comes from the new error alone.
  project.dir.Write("resource.h", Replaced(kLintHeader, kBlueDefine, ""));
  const auto later = RunCheck(check);
  EXPECT_EQ(later.status, 1);
  EXPECT_EQ(later.out.find("[strip-cells]"), std::string::npos) << later.out;
  EXPECT_EQ(later.err, "");
}

TEST_F(CheckRun, ABaselineThatCannotBeWrittenIsAProblem) {
  LintProject project;
  cli::CheckArguments check;
  check.inputs = {project.script};
  // The folder absent does not exist, so the file can't be created. The project itself has no
  // findings, which leaves the failed write as the only cause of status 2.
  check.writeBaseline = project.dir.File("absent/baseline");
  const auto run = RunCheck(check);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(check.writeBaseline), std::string::npos) << run.err;
}

// Maps each path below the folder to its bytes. Folders are entered with an empty text, so a newly
// made folder shows up in a comparison just as a file does.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files[entry.path().string()] = entry.is_regular_file() ? test::ReadBytes(entry.path()) : "";
  }
  return files;
}

TEST_F(CheckRun, WritesNothingNotEvenTempFiles) {
  LintProject project({{"res/toolbar.bmp", StripBytes(16, 15)}});
  const TempDir temp;
  // Temporary files made where TMPDIR points would land in this empty folder, where the last
  // expectation would find them.
  const ScopedVariable tmp("TMPDIR", temp.Folder());
  const auto before = Contents(project.dir.Path());
  EXPECT_EQ(RunTool({"check", project.script, "--format", "json"}).status, 1);
  EXPECT_EQ(Contents(project.dir.Path()), before);
  EXPECT_TRUE(fs::is_empty(temp.Path()));
}

}  // namespace
}  // namespace morvane
