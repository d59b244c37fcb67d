// What the window's Generate refuses before it writes anything: a temp folder in the project, and
// a variant path the person chose that is the script or the header.
#include <gtest/gtest.h>

#include "editing/options.h"
#include "editing/output_path_choice.h"
#include "editing/project_merge.h"
#include "file_faults.h"
#include "project_fixture.h"

namespace morvane {
namespace {

using test::kBlue;
using test::ProjectFixture;
using test::Snapshot;
using Shown = ScriptedUi::Shown;

struct GenerateRefusal : ProjectFixture, testing::Test {
  void SetUp() override {
    Scan();
    test::AppendEntry(editor, NewButton("ID_TOOL_PEN", kBlue));
  }
  // Generate fails with the one message, and the project is as it was.
  void ExpectRefused(const std::string& text) {
    const test::FileSnapshot before = Snapshot(project.Path());
    EXPECT_FALSE(GenerateToolbar(editor));
    EXPECT_EQ(ui.shown,
              (std::vector<Shown>{{MessageKind::Error, text + "\nNothing was written."}}));
    EXPECT_EQ(test::Differing(Snapshot(project.Path()), before), "");
  }
};

TEST_F(GenerateRefusal, ATempFolderChosenInTheProject) {
  for (const std::string& folder : {project.Folder(), project.Folder() + "res/temp/"}) {
    ui.shown.clear();
    OptionsValues values = LoadOptions(editor);
    values.tempFolder = folder;
    ApplyOptions(editor, values);
    ExpectRefused("The temp folder " + folder + " lies in the project folder " + project.Folder() +
                  ", where its working files would show among the project's.\n"
                  "Choose a temp folder outside the project.");
  }
}

TEST_F(GenerateRefusal, AVariantChosenOverTheScriptOrTheHeader) {
  for (const auto& [file, what] :
       {std::pair{script, "the script"}, std::pair{header, "the header"}}) {
    ui.shown.clear();
    ui.choices = {file};
    ChooseOutputPath(editor, OutputPath::TrueColourBitmap);
    ExpectRefused(file + " is " + what + ", not a true color bitmap of IDR_MAINFRAME.");
  }
}

}  // namespace
}  // namespace morvane
