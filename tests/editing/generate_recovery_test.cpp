#include <gtest/gtest.h>

#include "base/fault_injecting_file_system.h"
#include "editing/project_merge.h"
#include "editing/script_opening.h"
#include "file_faults.h"
#include "project_fixture.h"

namespace morvane {
namespace {

using test::FileSnapshot;
using test::Killed;
using test::ProjectFixture;
using test::Snapshot;
using Shown = ScriptedUi::Shown;

// A project whose Generate adds a button and writes every variant.
struct GeneratingProject : ProjectFixture {
  GeneratingProject() {
    Scan();
    test::AppendEntry(editor, NewButton("ID_TOOL_PEN", test::kBlue));
    editor.Window().grayed = editor.Window().hot = true;
  }
};

// The project as a Generate that was not stopped leaves it.
FileSnapshot Merged() {
  GeneratingProject f;
  EXPECT_TRUE(GenerateToolbar(f.editor));
  return Snapshot(f.project.Path());
}

// Generate is killed at each step of putting its files in; then the next Open (odd steps) or
// Generate (even steps) of the script finds the journal, finishes or undoes the whole set and
// says which.
TEST(InterruptedGenerate, IsFinishedOrUndoneByTheNextOpenOrGenerate) {
  const FileSnapshot merged = Merged();
  bool completed = false, rolledBack = false;
  for (int step = 1;; ++step) {
    GeneratingProject f;
    const FileSnapshot before = Snapshot(f.project.Path());
    test::UnsyncedFiles files;
    FaultInjectingFileSystem killing(files, step, test::KillHere);
    try {
      GenerateToolbarWith(f.editor, killing);
      EXPECT_LT(killing.Steps(), step);
      break;
    } catch (const Killed&) {
    }
    const std::string where = "step " + std::to_string(step);
    EXPECT_EQ(test::NotWhole(Snapshot(f.project.Path()), before, merged), "") << where;
    f.ui.shown.clear();
    const bool byOpen = step % 2 == 1;
    if (byOpen) {
      ASSERT_TRUE(OpenDocument(f.editor, f.script));
    } else {
      ASSERT_TRUE(GenerateToolbar(f.editor)) << where;
      EXPECT_EQ(f.ui.shown.back(), (Shown{MessageKind::Information, kMergedMessage})) << where;
    }
    const FileSnapshot after = Snapshot(f.project.Path());
    if (!f.ui.shown.empty() && f.ui.shown[0].text == kGenerateCompletedMessage) {
      completed = true;
      EXPECT_EQ(byOpen
                    ? test::Differing(after, merged)
                    : test::Differing(test::ScriptAndStrips(after), test::ScriptAndStrips(merged)),
                "")
          << where;
    } else if (!f.ui.shown.empty() && f.ui.shown[0].text == kGenerateRolledBackMessage) {
      rolledBack = true;
      EXPECT_EQ(test::Differing(after, byOpen ? before : merged), "") << where;
    } else {
      EXPECT_TRUE(byOpen ? after == before || after == merged
                         : test::ScriptAndStrips(after) == test::ScriptAndStrips(merged))
          << where << ": no journal, so the kill fell before it was written or after it went";
    }
    EXPECT_EQ(f.ui.shown.empty() ? MessageKind::Information : f.ui.shown[0].kind,
              MessageKind::Information)
        << where;
  }
  EXPECT_TRUE(completed && rolledBack) << "kills fall on both sides of the commit";
}

}  // namespace
}  // namespace morvane
