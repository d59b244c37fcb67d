// Generate changes of the project's script and header only what its edits ask for.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_project.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

using test::CliProject;
using test::DefinedNumber;
using test::ReadBytes;
using test::Replace;
using test::RunTool;
using test::Snapshot;

// Each case runs generate on a fresh copy of the project. A new symbol takes the number its
// counter held before the run, and that counter ends one higher: ID_EDIT_ORANGE gets 32774 and the
// command counter goes to 32775. The toolbar case moves both counters, since IDR_TOOLS takes 129
// and its added button takes a command value.
TEST(CliProjectText, TheHeaderChangesOnlyByTheSymbolsAGenerateDefines) {
  struct Case {
    const char* what;
    std::vector<std::string> edits;
    std::string symbol;  // the one new symbol, empty for none
    std::string value;
    std::string resourceCounter;
    std::string commandCounter;
  };
  const Case cases[] = {
      {"no edit", {"IDR_MAINFRAME"}, "", "", "129", "32774"},
      {"an edit that defines nothing",
       {"IDR_MAINFRAME", "--move", "0", "2"},
       "",
       "",
       "129",
       "32774"},
      {"a new command",
       {"IDR_MAINFRAME", "--set-id", "0", "ID_EDIT_ORANGE"},
       "ID_EDIT_ORANGE",
       "32774",
       "129",
       "32775"},
      {"a new toolbar and its button",
       {"--new", "IDR_TOOLS", "--size", "16x15"},
       "IDR_TOOLS",
       "129",
       "130",
       "32775"},
  };
  for (const Case& c : cases) {
    CliProject project;
    const std::string header = project.dir.File("resource.h");
    const std::string before = ReadBytes(header);
    std::vector<std::string> words{"generate", project.script};
    words.insert(words.end(), c.edits.begin(), c.edits.end());
    // The picture has to lie in this case's own project folder, which does not exist yet when the
    // table is built, so --add is appended here. Its 16x15 pixels match the --size of the case.
    if (c.edits.front() == "--new") {
      words.push_back("--add");
      words.push_back(test::SavePicture(test::MakeStrip(16, 15, {test::kGreen}, test::kCorner),
                                        project.dir.File("pen.bmp")));
    }
    words.insert(words.end(), {"--temp", project.temp.Folder()});
    const auto run = RunTool(words);
    ASSERT_EQ(run.status, 0) << c.what << run.err;
    // A header that is the same byte for byte has the same counters too, so cases that define
    // nothing end here.
    if (c.symbol.empty()) {
      EXPECT_EQ(ReadBytes(header), before) << c.what;
      // Equal bytes would also result from writing the same text again; the absence of the .old
      // copy rules that out.
      EXPECT_FALSE(std::filesystem::exists(header + ".old")) << c.what << ": not even rewritten";
      continue;
    }
    // DefinedNumber gives an empty string for a symbol without a decimal value, so a missing
    // definition fails here as well as a wrong one.
    EXPECT_EQ(DefinedNumber(header, c.symbol), c.value) << c.what;
    EXPECT_EQ(DefinedNumber(header, "_APS_NEXT_RESOURCE_VALUE"), c.resourceCounter) << c.what;
    EXPECT_EQ(DefinedNumber(header, "_APS_NEXT_COMMAND_VALUE"), c.commandCounter) << c.what;
  }
}

// The edit asks for a symbol the header does not define yet, so generate needs the command
// counter. A counter line that is gone, set to 0 or left without a number must end in status 1
// with the project unchanged.
TEST(CliProjectText, AHeaderWithoutUsableCountersIsNamedBeforeTheUpdateFails) {
  const std::string malformed =
      "error: Resource.h is malformed. Morvane needs both _APS_NEXT_COMMAND_VALUE and "
      "_APS_NEXT_RESOURCE_VALUE defined!\n";
  struct Case {
    const char* what;
    std::string counter;  // what the command counter's line becomes
  };
  for (const Case& c : {Case{"missing", ""}, Case{"zero", "#define _APS_NEXT_COMMAND_VALUE 0"},
                        Case{"without value", "#define _APS_NEXT_COMMAND_VALUE"}}) {
    CliProject project;
    std::filesystem::rename(project.dir.File("resource.h"), project.dir.File("Resource.h"));
    // The text to find must match the header's line including its run of blanks. Replace asserts
    // inside its own body, so a mismatch marks the test as failed but does not leave it.
    Replace(project.dir.File("Resource.h"), "#define _APS_NEXT_COMMAND_VALUE         32774",
            c.counter);
    // Taken after the rename and the edit of the counter, so that the comparison below shows just
    // what generate did.
    const auto before = Snapshot(project);
    const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME", "--set-id", "0",
                              "ID_EDIT_ORANGE", "--temp", project.temp.Folder()});
    EXPECT_EQ(run.status, 1) << c.what;
    // Joining the two messages into one search text fixes their order: the error that names the
    // header comes directly before the general warning.
    EXPECT_NE(run.err.find(malformed + "warning: Can't update resource file!\n"), std::string::npos)
        << c.what << "\n"
        << run.err;
    EXPECT_EQ(Snapshot(project), before) << c.what;
  }
}

// The blanks before the ID must not hide the toolbar from any of the three commands. After entry 0
// is deleted, the header line still starts with its blank and tab, ID_EDIT_GREEN is the first
// entry, and the entries are written in the tabbed form.
TEST(CliProjectText, AToolbarIndentedByBlanksIsListedReadAndWritten) {
  CliProject project;
  Replace(project.script, "IDR_MAINFRAME TOOLBAR 16, 15", " \tIDR_MAINFRAME TOOLBAR 16, 15");
  const auto listed = RunTool({"toolbars", project.script});
  EXPECT_EQ(listed.out, "IDR_MAINFRAME\n") << listed.err;
  const auto shown = RunTool({"show", project.script, "IDR_MAINFRAME"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out.substr(0, shown.out.find('\n')), "size 16 15");
  const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME", "--delete", "0", "--temp",
                            project.temp.Folder()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string script = ReadBytes(project.script);
  EXPECT_NE(script.find(" \tIDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\n\tBUTTON\tID_EDIT_GREEN\r\n"),
            std::string::npos)
      << script;
  // The compiler check runs just where windres is installed; the text comparison above does not
  // depend on it.
  if (test::HasWindres()) {
    EXPECT_EQ(test::CompiledScript(project).find("compile error"), std::string::npos);
  }
}

TEST(CliProjectText, CommentsInTheBlockStayWithTheirEntries) {
  CliProject project;
  Replace(project.script,
          "BEGIN\r\n    BUTTON      ID_EDIT_RED\r\n    BUTTON      ID_EDIT_GREEN\r\n"
          "    SEPARATOR\r\n    BUTTON      ID_EDIT_BLUE\r\nEND\r\n",
          "BEGIN // colours\r\n    // warm\r\n    BUTTON      ID_EDIT_RED // first\r\n"
          "    BUTTON      ID_EDIT_GREEN\r\n    SEPARATOR\r\n    /* cold */\r\n"
          "    BUTTON      ID_EDIT_BLUE\r\nEND // IDR_MAINFRAME\r\n");
  const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME", "--move", "0", "3",
                            "--temp", project.temp.Folder()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string script = ReadBytes(project.script);
  // The entries come back in the tabbed form, while the comment lines between them keep their four
  // blanks.
  EXPECT_NE(script.find("BEGIN // colours\r\n\tBUTTON\tID_EDIT_GREEN\r\n\tSEPARATOR\r\n"
                        "    /* cold */\r\n\tBUTTON\tID_EDIT_BLUE\r\n    // warm\r\n"
                        "\tBUTTON\tID_EDIT_RED // first\r\nEND // IDR_MAINFRAME\r\n"),
            std::string::npos)
      << script;
  if (test::HasWindres()) {
    EXPECT_EQ(test::CompiledScript(project).find("compile error"), std::string::npos);
  }
}

}  // namespace
}  // namespace morvane
