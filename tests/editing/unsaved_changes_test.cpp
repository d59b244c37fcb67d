/*
 * Drives the editor through a scanned project and checks when its toolbar counts as modified, how
 * the window title shows that, and whether an action that would drop the toolbar may go on. Edits
 * go through RecordEdit, which feeds the history that UndoEdit and RedoEdit walk. The fixture's
 * scripted UI supplies the answers to the three-way question and records each message shown, so a
 * test must script an answer before the call that asks. Results are read from the entries, the
 * title and the script on disk.
 */
#include "editing/unsaved_changes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editing/button_list_editing.h"
#include "editing/modified_mark.h"
#include "editing/new_toolbar.h"
#include "editing/project_merge.h"
#include "editing/undo_commands.h"
#include "editing/window_title.h"
#include "project_fixture.h"

namespace morvane {
namespace {

using test::ProjectFixture;
using test::ReadBytes;
using Shown = ScriptedUi::Shown;

constexpr char kScannedTitle[] = "app.rc [IDR_MAINFRAME]";
constexpr char kQuestion[] =
    "The toolbar IDR_MAINFRAME has changes that are not in the project.\n"
    "Generate them into the project first?";

// Searches the bytes on disk, so it tells whether Generate reached the project's script, not
// whether the editor holds the button.
bool MarksNewButton(const std::string& script) {
  return script.find("IDR_BUTTON_3") != std::string::npos;
}

TEST(ModifiedMark, FollowsTheEntriesAndOnlyAGenerateThatReplacedTheScriptClearsIt) {
  ProjectFixture f;
  f.Scan();
  EXPECT_EQ(WindowTitle(f.editor), kScannedTitle);
  f.editor.Rows().Select(0);
  RecordEdit(f.editor, MoveEntryDown);
  EXPECT_EQ(WindowTitle(f.editor), std::string(kScannedTitle) + " *");
  // Two edits are in the history by now, yet the toolbar is unmodified: the mark compares entries
  // and does not count edits.
  RecordEdit(f.editor, MoveEntryUp);
  EXPECT_FALSE(IsToolbarModified(f.editor)) << "back as scanned, by hand";
  EXPECT_EQ(WindowTitle(f.editor), kScannedTitle);

  RecordEdit(f.editor, AddNewButton);
  // Generate succeeds here too, but the mark measures against the project's script, which still
  // lacks the button.
  f.editor.Options().replaceOriginal = false;
  ASSERT_TRUE(GenerateToolbar(f.editor));
  EXPECT_TRUE(IsToolbarModified(f.editor)) << "the project's script was left as it was";

  f.editor.Options().replaceOriginal = true;
  ASSERT_TRUE(GenerateToolbar(f.editor));
  EXPECT_FALSE(IsToolbarModified(f.editor));
  ASSERT_TRUE(f.editor.History().CanUndo()) << "Generate keeps the history";
  // The replacing Generate moved the unmodified state to the toolbar with the button, so undoing
  // the addition now leads away from it and redoing leads back.
  ASSERT_TRUE(UndoEdit(f.editor));
  EXPECT_TRUE(IsToolbarModified(f.editor)) << "the generated toolbar had the new button";
  ASSERT_TRUE(RedoEdit(f.editor));
  EXPECT_FALSE(IsToolbarModified(f.editor));
}

TEST(WindowTitleTest, NamesTheFileTheToolbarAndTheMark) {
  ProjectFixture f;
  EXPECT_EQ(WindowTitle(f.editor), "Morvane");
  ASSERT_TRUE(OpenDocument(f.editor, f.script));
  EXPECT_EQ(WindowTitle(f.editor), "app.rc");
  ASSERT_TRUE(BeginNewToolbar(f.editor));
  ASSERT_TRUE(StartNewToolbar(f.editor, ReadNewToolbarFields("IDR_TOOLS", "4", "3", 0)));
  EXPECT_EQ(WindowTitle(f.editor), "app.rc [IDR_TOOLS]") << "a new toolbar starts unmodified";
  RecordEdit(f.editor, AddNewButton);
  EXPECT_EQ(WindowTitle(f.editor), "app.rc [IDR_TOOLS] *");
  ASSERT_TRUE(OpenDocument(f.editor, f.strip));
  EXPECT_EQ(WindowTitle(f.editor), "toolbar.bmp");
}

// One run of ResolveUnsavedToolbar: the first four fields after the name set the scene, goesOn is
// the expected return value.
struct ResolveCase {
  const char* name;
  bool modified;
  std::optional<ThreeWayAnswer> answer;
  int replaceOriginal;
  // The script is removed before the question is answered, so that generating fails.
  bool scriptGone;
  bool goesOn;
  bool generated;  // the project's script has the new button
};

// First generates, Second discards. Choosing to generate is not enough to go on: if the script was
// not replaced or could not be written, the changes would still be lost, so the result is false.
TEST(ResolveUnsavedToolbarTest, AsksOnlyWhenModifiedAndGoesOnAsTheAnswerSays) {
  const ResolveCase cases[] = {
      {"unmodified", false, std::nullopt, 1, false, true, false},
      {"discard", true, ThreeWayAnswer::Second, 1, false, true, false},
      {"cancel", true, ThreeWayAnswer::Cancel, 1, false, false, false},
      {"generate", true, ThreeWayAnswer::First, 1, false, true, true},
      {"generate without replacing", true, ThreeWayAnswer::First, 0, false, false, false},
      {"generate that fails", true, ThreeWayAnswer::First, 1, true, false, false},
  };
  for (const ResolveCase& c : cases) {
    ProjectFixture f;
    f.Scan();
    if (c.modified) RecordEdit(f.editor, AddNewButton);
    if (c.answer) f.ui.threeWayAnswers = {*c.answer};
    f.editor.Options().replaceOriginal = c.replaceOriginal;
    if (c.scriptGone) std::filesystem::remove(f.script);
    const std::vector<ButtonEntry> before = f.editor.Document().Entries();

    EXPECT_EQ(ResolveUnsavedToolbar(f.editor), c.goesOn) << c.name;
    // An assertion, because the next check reads shown[0].
    ASSERT_EQ(f.ui.shown.empty(), !c.modified) << c.name;
    if (c.modified) {
      EXPECT_EQ(f.ui.shown[0], (Shown{MessageKind::Question, kQuestion})) << c.name;
    }
    EXPECT_EQ(MarksNewButton(ReadBytes(f.script)), c.generated) << c.name;
    EXPECT_EQ(f.editor.Document().Entries(), before)
        << c.name << ": the toolbar stays until the caller acts";
  }
}

TEST(ResolveUnsavedToolbarTest, ScanOverAModifiedToolbarAsksOnceAndKeepsItWhenCancelled) {
  ProjectFixture f;
  f.Scan();
  RecordEdit(f.editor, AddNewButton);
  // No answer is scripted, and the scan is given up as on a cancel. The four entries are the three
  // scanned ones and the new button.
  EXPECT_FALSE(ScanToolbar(f.editor));
  EXPECT_EQ(f.ui.shown, (std::vector<Shown>{{MessageKind::Question, kQuestion}}));
  EXPECT_EQ(f.editor.Document().Entries().size(), 4u);

  // A modified new toolbar: the three-way question stands for the new-toolbar one.
  f.ui.shown.clear();
  ASSERT_TRUE(BeginNewToolbar(f.editor));
  ASSERT_TRUE(StartNewToolbar(f.editor, ReadNewToolbarFields("IDR_TOOLS", "4", "3", 0)));
  RecordEdit(f.editor, AddNewButton);
  f.ui.threeWayAnswers = {ThreeWayAnswer::Second};
  f.editor.Window().toolbarIdText = "IDR_MAINFRAME";
  EXPECT_TRUE(ScanToolbar(f.editor));
  ASSERT_EQ(f.ui.shown.size(), 1u);
  // Position 0 means the text starts this way: the question names the toolbar about to be lost,
  // not the one typed for the scan.
  EXPECT_EQ(f.ui.shown[0].text.find("The toolbar IDR_TOOLS has changes"), 0u);
  EXPECT_EQ(f.editor.Document().Entries().size(), 3u);
  EXPECT_FALSE(IsToolbarModified(f.editor));
}

}  // namespace
}  // namespace morvane
