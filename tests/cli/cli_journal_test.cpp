// What the command line does with the journal an interrupted Generate leaves beside the script:
// only `recover` and `generate` carry it out, and only over the files a Generate of that script
// writes, each as the journal recorded it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "base/fault_injecting_file_system.h"
#include "base/file_transaction.h"
#include "base/sha256.h"
#include "cli_project.h"
#include "file_faults.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::CliProject;
using test::FileSnapshot;
using test::ReadBytes;
using test::RunTool;
using test::Snapshot;
using test::TempDir;

// One file of a journal as whoever wrote it recorded it: the bytes of its staged file and of its
// undo copy (none when the target was new).
struct PlantedEntry {
  std::string target;
  std::string staged;
  std::optional<std::string> undo;
};

std::string Recorded(const std::string& bytes) {
  return std::to_string(bytes.size()) + " " + Sha256Hex(bytes);
}

std::string JournalText(const std::string& state, const std::vector<PlantedEntry>& entries) {
  std::string text = "morvane journal 2\nstate " + state + "\n";
  for (const PlantedEntry& entry : entries) {
    text += "target " + entry.target + "\nstaged " + Recorded(entry.staged) + "\nundo " +
            (entry.undo ? Recorded(*entry.undo) : "none") + "\n";
  }
  return text + "end\n";
}

std::string JournalOf(const CliProject& project) {
  return JournalPathFor(project.script);
}

// A project with a journal planted beside its script, and a folder beside it that no command
// on the project may touch.
struct PlantedProject {
  CliProject project;
  TempDir outside;
  std::string victim = outside.Write("victim.txt", "precious");
  std::string outsideName = outside.Path().filename().string();

  void Plant(const std::string& text) const { project.dir.Write("app.rc.morvane-journal", text); }
};

struct PlantCase {
  const char* what;
  std::function<std::string(PlantedProject&)> plant;  // writes what it needs, returns the journal
};

const PlantCase kOutsideCases[] = {
    {"an old journal deleting a file outside",
     [](PlantedProject& p) {
       return "morvane journal 1\nstate rolling-back\ntarget " + p.victim + "\nstaged " + p.victim +
              ".morvane-new\nundo \nend\n";
     }},
    {"rolling back an absolute path outside",
     [](PlantedProject& p) {
       return JournalText("rolling-back", {{p.victim, "precious", std::nullopt}});
     }},
    {"rolling back a path that climbs out",
     [](PlantedProject& p) {
       return JournalText("rolling-back",
                          {{"../" + p.outsideName + "/victim.txt", "precious", std::nullopt}});
     }},
    {"rolling back through a link leading out",
     [](PlantedProject& p) {
       fs::create_directory_symlink(p.outside.Path(), p.project.dir.File("res/out"));
       return JournalText("rolling-back", {{"res/out/victim.txt", "precious", std::nullopt}});
     }},
    {"committing a shipped staged file over a file outside",
     [](PlantedProject& p) {
       p.outside.Write("victim.txt.morvane-new", "evil");
       return JournalText("committing",
                          {{"../" + p.outsideName + "/victim.txt", "evil", "precious"}});
     }},
    {"committing through a link leading out",
     [](PlantedProject& p) {
       fs::create_directory_symlink(p.outside.Path(), p.project.dir.File("res/out"));
       p.outside.Write("victim.txt.morvane-new", "evil");
       return JournalText("committing", {{"res/out/victim.txt", "evil", "precious"}});
     }},
    {"committing a file of the project Generate never writes",
     [](PlantedProject& p) {
       p.project.dir.Write("notes.txt", "precious");
       p.project.dir.Write("notes.txt.morvane-new", "evil");
       return JournalText("committing", {{"notes.txt", "evil", "precious"}});
     }},
};

// Neither recovery nor any other command touches a file the journal names outside what a Generate
// of the script writes; recover and generate refuse the journal and name it.
TEST(CliJournal, APlantedJournalTouchesNothingAndIsRefused) {
  for (const PlantCase& c : kOutsideCases) {
    PlantedProject p;
    p.Plant(c.plant(p));
    const FileSnapshot project = Snapshot(p.project.dir.Path());
    const FileSnapshot outside = Snapshot(p.outside.Path());
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"recover", p.project.script},
          {"generate", p.project.script, "IDR_MAINFRAME", "--set-id", "0", "ID_EDIT_ROSE"},
          {"toolbars", p.project.script},
          {"check", p.project.script}}) {
      const auto run = RunTool(words);
      const std::string where = std::string(c.what) + ", " + words[0];
      EXPECT_EQ(test::Differing(Snapshot(p.outside.Path()), outside), "") << where;
      EXPECT_EQ(test::Differing(Snapshot(p.project.dir.Path()), project), "") << where;
      if (words[0] == "recover" || words[0] == "generate") {
        EXPECT_EQ(run.status, 1) << where;
        EXPECT_NE(run.err.find("error: The journal " + JournalOf(p.project)), std::string::npos)
            << where << ": " << run.err;
      }
    }
  }
}

// A staged file or undo copy is carried over its target only when it is the very file the journal
// recorded.
TEST(CliJournal, AFileUnlikeItsRecordIsRefused) {
  struct Case {
    const char* what;
    std::string state;
    std::string recorded;  // what the journal says the staged (committing) or undo file holds
    std::string onDisk;
    bool link;  // the file is a link to one holding onDisk
    bool carried;
  };
  const std::string script = "// a new script\n";
  const Case cases[] = {
      {"the staged file as recorded", "committing", script, script, false, true},
      {"a staged file of another size", "committing", script, script + "x", false, false},
      {"a staged file of the same size", "committing", script, "// a new scrip!\n", false, false},
      {"a staged file that is a link", "committing", script, script, true, false},
      {"the undo copy as recorded", "rolling-back", script, script, false, true},
      {"an undo copy of the same size", "rolling-back", script, "// a new scrip!\n", false, false},
  };
  for (const Case& c : cases) {
    CliProject project;
    const bool committing = c.state == "committing";
    const std::string working = project.script + (committing ? ".morvane-new" : ".morvane-undo");
    if (c.link) {
      fs::create_symlink(project.dir.Write("elsewhere.txt", c.onDisk), working);
    } else {
      project.dir.Write(fs::path(working).filename().string(), c.onDisk);
    }
    const std::string old = ReadBytes(project.script);
    const PlantedEntry entry = committing ? PlantedEntry{"app.rc", c.recorded, old}
                                          : PlantedEntry{"app.rc", old, c.recorded};
    project.dir.Write("app.rc.morvane-journal", JournalText(c.state, {entry}));
    const FileSnapshot before = Snapshot(project.dir.Path());
    const auto run = RunTool({"recover", project.script});
    if (c.carried) {
      EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
      EXPECT_EQ(ReadBytes(project.script), c.onDisk) << c.what;
      EXPECT_FALSE(fs::exists(JournalOf(project))) << c.what;
      EXPECT_FALSE(fs::exists(working)) << c.what;
    } else {
      EXPECT_EQ(run.status, 1) << c.what;
      EXPECT_NE(run.err.find(JournalOf(project)), std::string::npos) << c.what << ": " << run.err;
      EXPECT_EQ(test::Differing(Snapshot(project.dir.Path()), before), "") << c.what;
    }
  }
}

// The script as the set writes it, its toolbar kept.
std::string NewScript() {
  return ReadBytes(std::string(MORVANE_TEST_DATA) + "/cli/project/app.rc") + "// written again\n";
}

// Generate's set of files for the project, stopped by a kill at the step; whether it came that
// far.
bool KillCommitAt(const CliProject& project, int step) {
  const std::vector<PendingFile> files{
      {project.script, NewScript(), "", true},
      {project.dir.File("res/toolbar.bmp"), "new strip", "", true}};
  test::UnsyncedFiles system;
  FaultInjectingFileSystem killing(system, step, test::KillHere);
  try {
    CommitFiles(files, JournalOf(project), killing);
    return false;
  } catch (const test::Killed&) {
    return true;
  }
}

// A set stopped half way: the script replaced, the strip not yet, the journal saying the set is
// going in.
void LeavePendingSet(const CliProject& project) {
  for (int step = 1;; ++step) {
    CliProject trial;
    if (!KillCommitAt(trial, step)) break;
    if (ReadBytes(trial.script) == NewScript()) {
      ASSERT_TRUE(KillCommitAt(project, step));
      return;
    }
  }
  FAIL() << "no kill leaves the script replaced and the set unfinished";
}

// The commands that read a project leave a pending journal and every file as they are: show and
// export refuse to read the half-written set, the others say it is there.
TEST(CliJournal, ReadCommandsLeaveAPendingSetAsItIs) {
  struct Case {
    std::vector<std::string> words;  // after the script
    int status;
    const char* told;
  };
  TempDir out;
  const Case cases[] = {
      {{"toolbars"}, 0, "warning: "},
      {{"show", "IDR_MAINFRAME"}, 1, "error: "},
      {{"export", "IDR_MAINFRAME", out.File("buttons")}, 1, "error: "},
      {{"save", "IDR_MAINFRAME", out.File("strip.bmp")}, 0, "warning: "},
      {{"check"}, 1, "error: "},
  };
  for (const Case& c : cases) {
    CliProject project;
    LeavePendingSet(project);
    const FileSnapshot before = Snapshot(project.dir.Path());
    std::vector<std::string> words{c.words[0], project.script};
    words.insert(words.end(), c.words.begin() + 1, c.words.end());
    const auto run = RunTool(words);
    EXPECT_EQ(run.status, c.status) << c.words[0] << ": " << run.err;
    EXPECT_EQ(test::Differing(Snapshot(project.dir.Path()), before), "") << c.words[0];
    const std::string said = (c.words[0] == "check" ? run.out : run.err);
    EXPECT_NE(said.find(JournalOf(project)), std::string::npos) << c.words[0] << ": " << said;
    if (c.words[0] != "check") {
      EXPECT_NE(run.err.find(c.told + std::string("The last Generate of this script")),
                std::string::npos)
          << c.words[0] << ": " << run.err;
    }
  }
}

TEST(CliRecover, FinishesOrUndoesAPendingSetAndExitsWithWhatItDid) {
  {
    CliProject project;
    const FileSnapshot before = Snapshot(project.dir.Path());
    const auto run = RunTool({"recover", project.script});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::Differing(Snapshot(project.dir.Path()), before), "");
  }
  {
    CliProject project;
    LeavePendingSet(project);
    const auto run = RunTool({"recover", project.script});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("information: The last Generate of this script was interrupted.\\nIts "
                           "files have now all been written."),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadBytes(project.dir.File("res/toolbar.bmp")), "new strip");
    for (const auto& [name, bytes] : Snapshot(project.dir.Path())) {
      EXPECT_EQ(name.find(".morvane-"), std::string::npos) << name;
    }
  }
  EXPECT_EQ(RunTool({"recover"}).status, 2);
}

}  // namespace
}  // namespace morvane
