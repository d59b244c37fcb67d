#include <gtest/gtest.h>

#include <regex>

#include "base/unicode.h"
#include "cli_project.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

using test::CliProject;
using test::ReadBytes;
using test::RunTool;

// The test project's toolbar with a string table: ID_EDIT_RED by symbol, ID_EDIT_GREEN (32772)
// by number and with a prompt alone, ID_EDIT_BLUE without a string.
const std::string kScript =
    "#include \"resource.h\"\n"
    "\n"
    "IDR_MAINFRAME           BITMAP                  \"res\\\\Toolbar.bmp\"\n"
    "\n"
    "IDR_MAINFRAME TOOLBAR 16, 15\n"
    "BEGIN\n"
    "    BUTTON      ID_EDIT_RED\n"
    "    BUTTON      ID_EDIT_GREEN\n"
    "    SEPARATOR\n"
    "    BUTTON      ID_EDIT_BLUE\n"
    "END\n"
    "\n"
    "STRINGTABLE\n"
    "BEGIN\n"
    "    ID_EDIT_RED             \"Paint in red\\nRed\"\n"
    "    32772                   \"Paint in green\"\n"
    "END\n";

struct StringsProject : CliProject {
  StringsProject() { dir.Write("app.rc", kScript); }
  std::vector<std::string> Generate(std::vector<std::string> edits) const {
    edits.insert(edits.begin(), {"generate", script, "IDR_MAINFRAME", "--temp", temp.Folder()});
    return edits;
  }
  std::string Entries() const {
    const std::string out = RunTool({"show", script, "IDR_MAINFRAME"}).out;
    return out.substr(out.find("\nBUTTON") + 1);
  }
};

TEST(CliStrings, ShowPrintsAButtonsStringsAfterItsLineWhenItHasAny) {
  const StringsProject project;
  EXPECT_EQ(project.Entries(),
            "BUTTON ID_EDIT_RED\tPaint in red\tRed\n"
            "BUTTON ID_EDIT_GREEN\tPaint in green\t\n"
            "SEPARATOR\n"
            "BUTTON ID_EDIT_BLUE\n");
}

TEST(CliStrings, GenerateWritesPromptsAndTooltipsTheResourceCompilerTakes) {
  StringsProject project;
  const std::string picture = test::SavePicture(
      test::MakeStrip(16, 15, {test::kGreen}, test::kCorner), project.dir.File("circle.bmp"));
  const auto run =
      RunTool(project.Generate({"--add", picture, "--prompt", "4", "Draw a circle", "--tooltip",
                                "4", "Circle", "--tooltip", "0", "Rouge"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(project.Entries(),
            "BUTTON ID_EDIT_RED\tPaint in red\tRouge\n"
            "BUTTON ID_EDIT_GREEN\tPaint in green\t\n"
            "SEPARATOR\n"
            "BUTTON ID_EDIT_BLUE\n"
            "BUTTON ID_BUTTON_CIRCLE\tDraw a circle\tCircle\n");
  const std::string script = ReadBytes(project.script);
  EXPECT_NE(script.find("    ID_EDIT_RED             \"Paint in red\\nRouge\"\n"
                        "    32772                   \"Paint in green\"\n"
                        "    ID_BUTTON_CIRCLE        \"Draw a circle\\nCircle\"\nEND\n"),
            std::string::npos)
      << script;

  if (!test::HasWindres()) GTEST_SKIP() << "x86_64-w64-mingw32-windres is not installed";
  const std::string value = test::DefinedNumber(project.dir.File("resource.h"), "ID_BUTTON_CIRCLE");
  ASSERT_FALSE(value.empty());
  const std::string compiled = test::CompiledScript(project);
  EXPECT_NE(compiled.find(value + ", \"Draw a circle\\nCircle\""), std::string::npos) << compiled;
  EXPECT_NE(compiled.find("32771, \"Paint in red\\nRouge\""), std::string::npos) << compiled;
}

TEST(CliStrings, AScriptWithoutStringsGetsABlockBeforeItsToolbarSection) {
  const CliProject project;  // the test project has no STRINGTABLE
  const auto lf = [](std::string text) { return std::regex_replace(text, std::regex("\r"), ""); };
  const std::string before = lf(ReadBytes(project.script));
  const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME", "--prompt", "0",
                            "Paint in red", "--temp", project.temp.Folder()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string head =
      "/////////////////////////////////////////////////////////////////////////////\n"
      "//\n// Toolbar\n";
  const std::string script = lf(ReadBytes(project.script));
  EXPECT_EQ(script.substr(0, script.find(head)),
            before.substr(0, before.find(head)) +
                "STRINGTABLE\nBEGIN\n    ID_EDIT_RED             \"Paint in red\"\nEND\n\n");

  if (!test::HasWindres()) GTEST_SKIP() << "x86_64-w64-mingw32-windres is not installed";
  const std::string compiled = test::CompiledScript(project);
  EXPECT_NE(compiled.find("32771, \"Paint in red\""), std::string::npos) << compiled;
}

TEST(CliStrings, AUtf16ScriptKeepsItsCharacters) {
  StringsProject project;
  const std::string prompt =
      "Gr\xC3\xB6\xC3\x9F"
      "er \xE2\x9C\x93";
  std::string utf8 = std::regex_replace(kScript, std::regex("\n"), "\r\n");
  project.dir.Write("app.rc", "\xFF\xFE" + Utf8ToUtf16Le(utf8));
  const auto run = RunTool(project.Generate({"--prompt", "3", prompt}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(project.Entries().find("BUTTON ID_EDIT_BLUE\t" + prompt + "\t\n"), std::string::npos);
  const std::string script = ReadBytes(project.script);
  EXPECT_EQ(script.substr(0, 2), "\xFF\xFE");
  EXPECT_NE(Utf16LeToUtf8(script.substr(2))
                .find("    ID_EDIT_BLUE            \"" + prompt + "\"\r\nEND\r\n"),
            std::string::npos);
}

TEST(CliStrings, StringsForNoButtonAreUsageErrors) {
  const StringsProject project;
  for (const std::vector<std::string>& edit :
       {std::vector<std::string>{"--prompt", "2", "a separator"},
        std::vector<std::string>{"--tooltip", "4", "past the end"},
        std::vector<std::string>{"--prompt", "1"}}) {
    const auto run = RunTool(project.Generate(edit));
    EXPECT_EQ(run.status, 2) << edit[0] << " " << edit[1];
    EXPECT_EQ(ReadBytes(project.script), kScript) << "nothing is written";
  }
}

}  // namespace
}  // namespace morvane
