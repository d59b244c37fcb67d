// The window's side of Generate's journal and lock.
#include <gtest/gtest.h>

#include "base/fault_injecting_file_system.h"
#include "base/file_transaction.h"
#include "editing/generate_lock.h"
#include "editing/new_toolbar.h"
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

// Generate killed at the step; whether it got that far.
bool KilledAt(ProjectFixture& f, int step) {
  test::UnsyncedFiles files;
  FaultInjectingFileSystem killing(files, step, test::KillHere);
  try {
    GenerateToolbarWith(f.editor, killing);
    return false;
  } catch (const Killed&) {
    return true;
  }
}

// A new toolbar with its greyed and hot strips, whose BITMAP line only the staged script holds
// until the script is renamed in.
struct NewToolbarProject : ProjectFixture {
  NewToolbarProject() {
    EXPECT_TRUE(OpenDocument(editor, script));
    EXPECT_TRUE(BeginNewToolbar(editor));
    EXPECT_TRUE(StartNewToolbar(editor, ReadNewToolbarFields("IDR_TOOLS", "4", "3", 0)));
    test::SetEntries(editor, {NewButton("ID_TOOL_A", test::kRed)});
    editor.Window().grayed = editor.Window().hot = true;
    ui.shown.clear();
  }
};

// Wherever the kill falls, recovery finds the new strips among the files a Generate of the script
// writes, and makes the set whole.
TEST(InterruptedNewToolbar, IsRecoveredAtEveryStep) {
  FileSnapshot merged;
  {
    NewToolbarProject f;
    ASSERT_TRUE(GenerateToolbar(f.editor));
    merged = Snapshot(f.project.Path());
  }
  for (int step = 1;; ++step) {
    NewToolbarProject f;
    const FileSnapshot before = Snapshot(f.project.Path());
    if (!KilledAt(f, step)) break;
    const std::string where = "step " + std::to_string(step);
    f.ui.shown.clear();
    EXPECT_TRUE(RecoverInterruptedGenerate(f.ui, f.script, SystemFileSystem())) << where;
    for (const Shown& shown : f.ui.shown) {
      EXPECT_EQ(shown.kind, MessageKind::Information) << where << ": " << shown.text;
    }
    const FileSnapshot after = Snapshot(f.project.Path());
    EXPECT_TRUE(after == before || after == merged)
        << where << ": " << test::Differing(after, merged);
  }
}

// A project left half way by a Generate killed once the script is renamed in.
struct HalfGenerated : ProjectFixture {
  FileSnapshot left;

  explicit HalfGenerated(int step) {
    Scan();
    test::AppendEntry(editor, NewButton("ID_TOOL_PEN", test::kBlue));
    EXPECT_TRUE(KilledAt(*this, step));
    left = Snapshot(project.Path());
    ui.shown.clear();
  }

  bool ScriptReplaced() const { return test::ReadBytes(script) != test::kProjectScript; }
};

int FirstStepAfterTheScript() {
  for (int step = 1;; ++step) {
    if (HalfGenerated(step).ScriptReplaced()) return step;
  }
}

// An Open while another Generate holds the script's lock leaves that Generate's journal alone and
// says so; once the lock is free, the next Open finishes the set.
TEST(OpenDuringAnotherGenerate, LeavesItsJournalAndSaysSo) {
  HalfGenerated f(FirstStepAfterTheScript());
  ASSERT_TRUE(IsExistingFile(JournalPathFor(f.script)));
  GenerateLock other =
      TakeGenerateLock(f.editor.DataFolder(), f.script, std::chrono::milliseconds(0));
  ASSERT_TRUE(other.Held());
  ASSERT_TRUE(OpenDocument(f.editor, f.script));
  EXPECT_EQ(test::Differing(Snapshot(f.project.Path()), f.left), "");
  ASSERT_FALSE(f.ui.shown.empty());
  EXPECT_EQ(f.ui.shown[0],
            (Shown{MessageKind::Warning, AnotherGenerateMessage(f.script) + "\nIts journal " +
                                             JournalPathFor(f.script) + " is left as it is."}));
  other.lock.reset();
  f.ui.shown.clear();
  ASSERT_TRUE(OpenDocument(f.editor, f.script));
  ASSERT_FALSE(f.ui.shown.empty());
  EXPECT_EQ(f.ui.shown[0], (Shown{MessageKind::Information, kGenerateCompletedMessage}));
  EXPECT_FALSE(IsExistingFile(JournalPathFor(f.script)));
}

// The window's Generate waits for the lock like the command line's, and stops when it stays held.
TEST(GenerateDuringAnotherGenerate, StopsWithTheMessageAndChangesNothing) {
  ProjectFixture f;
  f.Scan();
  test::AppendEntry(f.editor, f.NewButton("ID_TOOL_PEN", test::kBlue));
  const FileSnapshot before = Snapshot(f.project.Path());
  const GenerateLock other =
      TakeGenerateLock(f.editor.DataFolder(), f.script, std::chrono::milliseconds(0));
  ASSERT_TRUE(other.Held());
  EXPECT_FALSE(GenerateToolbar(f.editor));
  EXPECT_EQ(f.ui.shown,
            (std::vector<Shown>{{MessageKind::Error, AnotherGenerateMessage(f.script)}}));
  EXPECT_EQ(test::Differing(Snapshot(f.project.Path()), before), "");
}

}  // namespace
}  // namespace morvane
