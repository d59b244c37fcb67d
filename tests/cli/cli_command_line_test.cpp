#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "cli/cli_arguments.h"
#include "cli_project.h"

namespace morvane::cli {

void PrintTo(const Edit& edit, std::ostream* out) {
  *out << "{kind " << static_cast<int>(edit.kind) << ", " << edit.index << ", " << edit.target
       << ", \"" << edit.text << "\"}";
}

namespace {

using test::CliProject;
using test::RunTool;

// Edits of different kinds and of one kind repeated apply in the order given, whatever spelling
// their values have; a value is taken as it is, even one that looks like an option.
TEST(CliCommandLine, EditsKeepTheOrderTheyAreGivenIn) {
  const Arguments args =
      ParseArguments({"generate", "app.rc", "IDR_MAINFRAME", "--add",     "a.bmp", "--separator",
                      "1",        "--add",  "b.bmp",         "--move=0",  "2",     "--set-id",
                      "1",        "ID_B",   "--delete=4",    "--tooltip", "2",     "--yes",
                      "--insert", "0",      "c.bmp",         "--prompt",  "0",     "-1",
                      "--add",    "d.bmp"});
  const std::vector<Edit> expected{
      {EditKind::Add, -1, -1, "a.bmp"},    {EditKind::Separator, 1, -1, ""},
      {EditKind::Add, -1, -1, "b.bmp"},    {EditKind::Move, 0, 2, ""},
      {EditKind::SetId, 1, -1, "ID_B"},    {EditKind::Delete, 4, -1, ""},
      {EditKind::Tooltip, 2, -1, "--yes"}, {EditKind::Insert, 0, -1, "c.bmp"},
      {EditKind::Prompt, 0, -1, "-1"},     {EditKind::Add, -1, -1, "d.bmp"},
  };
  EXPECT_EQ(args.edits, expected);
  EXPECT_FALSE(args.yes) << "--yes was the tooltip's text";
}

// The toolbar Generate writes has the edits applied in the order given: renaming the first
// button, moving it to the end and renaming the new first one end with three different
// toolbars in any other order.
TEST(CliCommandLine, GenerateAppliesTheEditsInTheOrderGiven) {
  CliProject project;
  const auto run =
      RunTool({"generate", project.script, "IDR_MAINFRAME", "--set-id", "0", "ID_FIRST", "--move",
               "0", "3", "--set-id", "0", "ID_SECOND", "--temp", project.temp.Folder()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string shown = RunTool({"show", project.script, "IDR_MAINFRAME"}).out;
  EXPECT_EQ(shown.substr(shown.find("\nBUTTON") + 1),
            "BUTTON ID_SECOND\nSEPARATOR\nBUTTON ID_EDIT_BLUE\nBUTTON ID_FIRST\n");
}

// An option's value follows it as the next word or after an equals sign; given twice, the last
// counts; repeatable ones gather every value.
TEST(CliCommandLine, AnOptionsValueIsTheNextWordOrFollowsAnEqualsSign) {
  struct Case {
    std::vector<std::string> words;
    std::function<std::string(const Arguments&)> value;
    std::string expected;
  };
  const auto format = [](const Arguments& a) { return a.format; };
  const auto depth = [](const Arguments& a) { return std::to_string(a.depth); };
  const auto hot = [](const Arguments& a) {
    return a.hotContrast ? std::to_string(*a.hotContrast) : "none";
  };
  const auto background = [](const Arguments& a) {
    return a.background ? std::to_string(a.background->b) : "none";
  };
  const auto newToolbar = [](const Arguments& a) {
    return a.newId + " " + std::to_string(a.newWidth) + "x" + std::to_string(a.newHeight);
  };
  const auto joined = [](const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += word + ";";
    return text;
  };
  const auto toolbars = [&](const Arguments& a) { return joined(a.check.toolbarIds); };
  const auto idFiles = [&](const Arguments& a) { return joined(a.idFiles) + a.tempFolder; };
  const Case cases[] = {
      {{"export", "app.rc", "ID", "out", "--format=png"}, format, "png"},
      {{"export", "app.rc", "ID", "out"}, format, "bmp"},
      {{"check", "app.rc", "--format=json"}, format, "json"},
      {{"check", "app.rc"}, format, "text"},
      {{"save", "app.rc", "ID", "o.bmp", "--depth=24"}, depth, "24"},
      {{"save", "app.rc", "ID", "o.bmp", "--depth", "256", "--depth", "24"}, depth, "24"},
      {{"save", "app.rc", "ID", "o.bmp", "--background=0000fe"}, background, "254"},
      {{"generate", "app.rc", "ID", "--hot"}, hot, "75"},
      {{"generate", "app.rc", "ID", "--hot", "--grayed"}, hot, "75"},
      {{"generate", "app.rc", "ID", "--hot", "40"}, hot, "40"},
      {{"generate", "app.rc", "ID", "--hot=0"}, hot, "0"},
      {{"generate", "app.rc", "ID"}, hot, "none"},
      {{"generate", "app.rc", "--new=IDR_X", "--size=24x22"}, newToolbar, "IDR_X 24x22"},
      {{"check", "app.rc", "--toolbar", "IDR_A", "--toolbar=IDR_B"}, toolbars, "IDR_A;IDR_B;"},
      {{"generate", "app.rc", "ID", "--id-file=a.h", "--id-file", "b.h", "--temp=t"},
       idFiles,
       "a.h;b.h;t"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value(ParseArguments(c.words)), c.expected) << c.words.back();
  }
}

// Every command prints its own usage for --help, whatever else the line holds, and the tool
// prints every command's.
TEST(CliUsage, HelpPrintsTheCommandsUsage) {
  const std::vector<std::string> commands{"toolbars", "show",  "export",       "save",
                                          "generate", "check", "check-update", "recover"};
  const auto all = RunTool({"--help"});
  EXPECT_EQ(all.status, 0);
  for (const std::string& command : commands) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{command, "--help"}, {command, "app.rc", "--help"}}) {
      const auto run = RunTool(words);
      EXPECT_EQ(run.status, 0) << command;
      EXPECT_EQ(run.out.rfind("usage: morvane-cli " + command + " ", 0), 0u) << run.out;
      EXPECT_EQ(run.err, "") << command;
    }
    EXPECT_NE(all.out.find("\nmorvane-cli " + command + " "), std::string::npos) << command;
  }
}

}  // namespace
}  // namespace morvane::cli
