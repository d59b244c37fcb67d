// A temp folder given with --temp: each run works in a folder of its own there, leaves the folder's
// own files alone and takes none of the project's names; one inside the project is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>

#include "base/file_system.h"
#include "base/paths.h"
#include "cli/cli_arguments.h"
#include "cli/cli_session.h"
#include "cli_project.h"
#include "editing/project_merge.h"
#include "editor_fixture.h"
#include "imagekit/picture_loading.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::CliProject;
using test::ReadBytes;
using test::RunTool;
using test::TempDir;

// Every entry under a folder: a file with its bytes, a folder or a link as such.
std::map<std::string, std::string> Entries(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    if (entry.is_symlink()) {
      entries[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      entries[name] = "folder";
    } else {
      entries[name] = ReadBytes(entry.path().string());
    }
  }
  return entries;
}

// The system's files, with another editor's Generate run in full when this transaction first
// reads a file: two Generates at once, in the order that mixed them up.
class GeneratingMeanwhile : public FileSystem {
 public:
  explicit GeneratingMeanwhile(Editor& other) : m_other(&other) {}
  std::error_code Read(const std::string& path, std::string& bytes) override {
    if (Editor* other = std::exchange(m_other, nullptr)) m_generated = GenerateToolbar(*other);
    return m_files.Read(path, bytes);
  }
  std::error_code Write(const std::string& path, const std::string& bytes,
                        const std::string& permissionsOf) override {
    return m_files.Write(path, bytes, permissionsOf);
  }
  std::error_code Link(const std::string& from, const std::string& to) override {
    return m_files.Link(from, to);
  }
  std::error_code Rename(const std::string& from, const std::string& to) override {
    return m_files.Rename(from, to);
  }
  std::error_code Remove(const std::string& path) override { return m_files.Remove(path); }
  std::error_code SyncFolder(const std::string& folder) override {
    return m_files.SyncFolder(folder);
  }
  bool Exists(const std::string& path) override { return m_files.Exists(path); }
  bool Generated() const { return m_generated; }

 private:
  FileSystem& m_files = SystemFileSystem();
  Editor* m_other;
  bool m_generated = false;
};

// The colour at the middle of a strip's first button.
imagekit::Rgb FirstButtonColour(const std::string& strip) {
  const auto picture = imagekit::LoadPicture(strip);
  return picture ? picture->PixelColour(8, 7) : imagekit::Rgb{1, 2, 3};
}

TEST(CliTempFolder, TwoProjectsAtOnceWithOneTempFolderEachGetTheirOwnFilesBack) {
  TempDir temp;
  struct Run {
    Run(imagekit::Rgb c, std::string d) : colour(c), dropped(std::move(d)) {}
    CliProject project;
    imagekit::Rgb colour;
    std::string dropped;  // the button its edit takes out
    std::unique_ptr<cli::Session> session;
    std::ostringstream err;
  };
  Run first(test::kRed, "ID_EDIT_RED");
  Run second(test::kBlue, "ID_EDIT_BLUE");
  for (Run* run : {&first, &second}) {
    test::SavePicture(
        test::MakeStrip(16, 15, {run->colour, run->colour, run->colour}, test::kCorner),
        run->project.dir.File("res/toolbar.bmp"));
    const std::string& script = run->project.script;
    run->session = std::make_unique<cli::Session>(
        cli::ParseArguments({"generate", script, "IDR_MAINFRAME", "--temp", temp.Folder()}),
        run->err);
    ASSERT_TRUE(cli::ScanScript(*run->session, script, "IDR_MAINFRAME")) << run->err.str();
    Editor& editor = run->session->editor();
    std::vector<ButtonEntry> buttons = editor.Document().Entries();
    std::erase_if(buttons, [&](const ButtonEntry& e) { return e.Command == run->dropped; });
    test::SetEntries(editor, buttons);
  }
  GeneratingMeanwhile files(second.session->editor());
  ASSERT_TRUE(GenerateToolbarWith(first.session->editor(), files)) << first.err.str();
  ASSERT_TRUE(files.Generated()) << second.err.str();
  for (const Run* run : {&first, &second}) {
    const std::string script = ReadBytes(run->project.script);
    EXPECT_EQ(script.find(run->dropped), std::string::npos) << script;
    const std::string& kept = run == &first ? second.dropped : first.dropped;
    EXPECT_NE(script.find(kept), std::string::npos) << script;
    EXPECT_EQ(FirstButtonColour(run->project.dir.File("res/toolbar_TC.bmp")), run->colour);
  }
}

TEST(CliTempFolder, ATempFolderInTheProjectIsRefusedAndNothingIsMade) {
  CliProject project;
  fs::create_directory(project.dir.Path() / "work");
  const auto before = Entries(project.dir.Path());
  for (const std::string& temp :
       {project.dir.Folder(), project.dir.File("work"), project.dir.File("res/../new/temp")}) {
    for (const char* command : {"generate", "show"}) {
      const auto run = RunTool({command, project.script, "IDR_MAINFRAME", "--temp", temp});
      EXPECT_EQ(run.status, 2) << temp;
      EXPECT_NE(run.err.find("morvane-cli: The temp folder " + FolderPath(temp) +
                             " lies in the project folder " + project.dir.Folder()),
                std::string::npos)
          << run.err;
      EXPECT_EQ(Entries(project.dir.Path()), before) << temp;
    }
  }
}

TEST(CliTempFolder, TheTempFoldersOwnFilesStayAsTheyWereAndTheRunLeavesNothing) {
  CliProject project;
  TempDir temp;
  for (const char* name : {"tmp_res.txt", "resource.h", "ID_EDIT_RED.bmp", "app.rc"}) {
    temp.Write(name, std::string("the person's ") + name);
  }
  const auto before = Entries(temp.Path());
  const auto run = RunTool({"generate", project.script, "IDR_MAINFRAME", "--set-id", "0",
                            "ID_EDIT_ROSE", "--temp", temp.Folder()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(ReadBytes(project.script).find("ID_EDIT_ROSE"), std::string::npos);
  auto after = Entries(temp.Path());
  after.erase(".morvane-files");  // the record of the run's work folder, for a crash
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace morvane
