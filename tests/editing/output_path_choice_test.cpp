/*
 * Checks that choosing an output file changes one of the editor's four output paths and that
 * cancelling changes none. The fixture fills the paths with known names, the scripted dialog
 * answers from its queue of choices, and the tests compare all four paths as one list. RecordingUi
 * notes what a dialog was asked before it hands over to the scripted answer.
 */
#include "editing/output_path_choice.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace morvane {
namespace {

// The four output paths as the editor holds them.
std::vector<std::string> Paths(const Editor& editor) {
  // The order matches `before` and the outputs array, so index i means the same output in all
  // three.
  return {editor.Window().bitmapFileText, editor.Paths().trueColorBitmapPath,
          editor.Paths().grayedBitmapPath, editor.Paths().hotBitmapPath};
}

struct RecordingUi : ScriptedUi {
  std::optional<std::string> ChooseSaveFile(const std::string& filter,
                                            const std::string& initialName,
                                            const std::string& defaultExtension) override {
    asked.push_back({filter, initialName, defaultExtension});
    return ScriptedUi::ChooseSaveFile(filter, initialName, defaultExtension);
  }
  std::vector<std::vector<std::string>> asked;
};

struct OutputPathChoice : testing::Test {
  RecordingUi ui;
  MemorySettingsStore store;
  RecentFileList recent{4};
  Editor editor{ui, store, recent, "data/"};
  const std::vector<std::string> before{"old.bmp", "old_TC.bmp", "old_GR.bmp", "old_HT.bmp"};

  void SetUp() override {
    editor.Window().bitmapFileText = before[0];
    editor.Paths().trueColorBitmapPath = before[1];
    editor.Paths().grayedBitmapPath = before[2];
    editor.Paths().hotBitmapPath = before[3];
  }
};

TEST_F(OutputPathChoice, ChosenFileBecomesThatOutputsPathAlone) {
  const OutputPath outputs[] = {OutputPath::BitmapFile, OutputPath::TrueColourBitmap,
                                OutputPath::GrayedBitmap, OutputPath::HotBitmap};
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    // gtest has already run SetUp once; it runs again here because the previous round left its own
    // path changed.
    SetUp();
    ui.choices.push_back("/out/chosen.bmp");
    ChooseOutputPath(editor, outputs[i]);
    std::vector<std::string> expected = before;
    expected[i] = "/out/chosen.bmp";
    EXPECT_EQ(Paths(editor), expected) << i;
  }
  const std::vector<std::string> dialog{"Bitmap File (*.bmp)|*.bmp|All Files (*.*)|*.*||", "*.bmp",
                                        "bmp"};
  // Each of the four outputs must ask exactly once and with the same filter, so four equal records
  // are expected.
  EXPECT_EQ(ui.asked, std::vector<std::vector<std::string>>(4, dialog));
}

TEST_F(OutputPathChoice, CancelChangesNothing) {
  ui.choices.push_back(std::nullopt);
  ChooseOutputPath(editor, OutputPath::GrayedBitmap);
  EXPECT_EQ(Paths(editor), before);
}

}  // namespace
}  // namespace morvane
