/*
 * Checks that edits run through RecordEdit can be taken back and repeated as whole steps, and that
 * calls which change nothing leave no step. Each fixture is a freshly scanned toolbar of three
 * entries with an empty history. An edit goes through RecordEdit to the editor's document, rows
 * and preview, and UndoEdit and RedoEdit then move between the recorded states. The two table
 * tests share one case type: one lists edits that must leave a step, the other calls that must
 * leave none.
 */
#include "editing/edit_history.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/paths.h"
#include "editing/button_list_editing.h"
#include "editing/cell_edits.h"
#include "editing/image_resize.h"
#include "editing/library_commands.h"
#include "editing/list_drag.h"
#include "editing/modified_mark.h"
#include "editing/picture_edit_apply.h"
#include "editing/project_merge.h"
#include "editing/undo_commands.h"
#include "editing/unsaved_changes.h"
#include "editing/view_refresh.h"
#include "model/toolbar_edits.h"
#include "pixel_art.h"
#include "project_fixture.h"

namespace morvane {
namespace {

using test::ProjectFixture;

constexpr int kType = static_cast<int>(ButtonColumn::Type);
constexpr int kId = static_cast<int>(ButtonColumn::Id);
constexpr int kImage = static_cast<int>(ButtonColumn::Image);
constexpr int kPrompt = static_cast<int>(ButtonColumn::Prompt);
constexpr int kTooltip = static_cast<int>(ButtonColumn::Tooltip);

// What undo must bring back besides the rows: the entries and their commands' strings.
ToolbarSnapshot Toolbar(const Editor& editor) {
  // The second member is empty in each snapshot, so SameToolbar compares toolbars by Buttons()
  // alone.
  return {editor.Document().Buttons(), {}};
}

// The scanned toolbar ID_FILE_NEW (red), separator, ID_FILE_OPEN (green), with a blue picture
// beside the project and a green one in the library.
struct HistoryFixture : ProjectFixture {
  HistoryFixture() {
    Scan();
    blue = test::SavePicture(test::MakeStrip(4, 3, {test::kBlue}, test::kCorner),
                             project.File("blue.bmp"));
    ui.shown.clear();
    test::SavePicture(test::MakeStrip(4, 3, {test::kGreen}, test::kCorner),
                      library.File("green.bmp"));
    // Must follow the saving of green.bmp, which the library drags below take as row 0 of the
    // list.
    RefreshLibraryList(editor, editor.Library().folder);
  }
  void Select(int row) { editor.Rows().Select(row); }
  std::string blue;
};

// The blue picture beside the project's script.
std::string BluePicture(const Editor& editor) {
  return JoinPath(FolderOfFile(editor.Paths().scriptPath), "blue.bmp");
}

// Plays a whole drag as its three calls in order. The target is the button list in either case;
// source decides just where the row comes from.
void DragRow(Editor& editor, ListControl source, int from, int to, bool ctrl) {
  source == ListControl::Library ? BeginLibraryDrag(editor, from) : BeginListDrag(editor, from);
  DragOver(editor, ListControl::Buttons, to);
  EndDrag(editor, ListControl::Buttons, ctrl);
}

struct EditCase {
  const char* name;
  std::function<void(HistoryFixture&)> prepare;
  std::function<void(Editor&)> edit;
};

const auto kNothing = [](HistoryFixture&) {};
// The row is captured by value because the returned lambda runs after kSelect's own call has
// ended. A row of -1 stands for no selection.
const auto kSelect = [](int row) { return [row](HistoryFixture& f) { f.Select(row); }; };

bool FilesExist(const std::vector<ButtonEntry>& buttons) {
  for (const ButtonEntry& entry : buttons) {
    if (!entry.ImageFile.empty() && !IsExistingFile(entry.ImageFile)) return false;
  }
  return true;
}

// Each case runs edit, undo, undo again, redo, redo again. The second undo and the second redo
// must fail, which shows that the edit left exactly one step.
TEST(EditHistory, EveryEditIsOneStepThatUndoAndRedoTakeBackAndForth) {
  const EditCase cases[] = {
      {"add", kNothing, AddNewButton},
      {"insert", kSelect(1), InsertNewButton},
      {"insert separator", kSelect(0), InsertSeparator},
      {"delete",
       [](HistoryFixture& f) {
         f.Select(2);
         f.ui.answers = {true};
       },
       [](Editor& e) { DeleteSelectedEntry(e); }},
      {"move up", kSelect(2), MoveEntryUp},
      {"move to top", kSelect(2), MoveEntryToTop},
      {"preview drag", kNothing, [](Editor& e) { MoveEntry(e, 2, 0); }},
      {"list drag", kNothing, [](Editor& e) { DragRow(e, ListControl::Buttons, 0, 2, false); }},
      {"kind", kNothing, [](Editor& e) { CellChanged(e, 0, kType, kSeparatorKind); }},
      {"command", kNothing, [](Editor& e) { CellChanged(e, 2, kId, "ID_RENAMED"); }},
      {"prompt", kNothing, [](Editor& e) { CellChanged(e, 0, kPrompt, "Make a new one"); }},
      {"tooltip", kNothing, [](Editor& e) { CellChanged(e, 2, kTooltip, "Open"); }},
      {"picture", [](HistoryFixture& f) { f.ui.choices = {f.blue}; },
       [](Editor& e) { ChooseImageFile(e, 0); }},
      {"resize",
       [](HistoryFixture& f) {
         // The 8x6 picture does not match the 4x3 buttons, so resizing has something to change.
         ToolbarEdits(f.editor.Document())
             .SetPicture(0, test::SavePicture(test::MakeStrip(8, 6, {test::kBlue}, test::kCorner),
                                              f.project.File("big.bmp")));
         // The picture was set directly in the document, so the views are refreshed for the rows
         // and strip saved as "before" to show it.
         RefreshViews(f.editor);
         // The setup itself changed the toolbar. Marking it saved makes this the unmodified state,
         // which the check of IsToolbarModified after undo relies on.
         MarkToolbarSaved(f.editor);
         f.Select(0);
       },
       ResizeSelectedImage},
      {"dropped files", kNothing, [](Editor& e) { ImportDroppedFiles(e, {BluePicture(e)}); }},
      {"library drop", kNothing, [](Editor& e) { DragRow(e, ListControl::Library, 0, 1, false); }},
      {"library picture", kNothing,
       [](Editor& e) { DragRow(e, ListControl::Library, 0, 2, true); }},
      {"picture editor", kNothing,
       [](Editor& e) {
         ApplyEditedPicture(e, 0, test::FromArt({"r...", "....", "...."}));
       }},
  };
  for (const EditCase& c : cases) {
    HistoryFixture f;
    c.prepare(f);
    const ToolbarSnapshot before = Toolbar(f.editor);
    // Rows and strip are copied, since the edit changes the editor's own and a reference would
    // compare them with themselves.
    const ButtonRows rowsBefore = f.editor.Rows();
    const imagekit::Picture stripBefore = f.editor.Preview().strip;

    RecordEdit(f.editor, c.edit);
    const ToolbarSnapshot after = Toolbar(f.editor);
    ASSERT_FALSE(SameToolbar(before, after)) << c.name;
    EXPECT_TRUE(f.editor.History().CanUndo()) << c.name;
    EXPECT_FALSE(f.editor.History().CanRedo()) << c.name;
    EXPECT_TRUE(IsToolbarModified(f.editor)) << c.name;

    ASSERT_TRUE(UndoEdit(f.editor)) << c.name;
    EXPECT_TRUE(SameToolbar(Toolbar(f.editor), before)) << c.name;
    EXPECT_EQ(f.editor.Rows().All(), rowsBefore.All()) << c.name;
    EXPECT_EQ(f.editor.Rows().Selected(), rowsBefore.Selected()) << c.name;
    EXPECT_EQ(f.editor.Preview().strip, stripBefore) << c.name << ": the pictures come back";
    EXPECT_FALSE(IsToolbarModified(f.editor)) << c.name;
    EXPECT_FALSE(f.editor.History().CanUndo()) << c.name;
    EXPECT_FALSE(UndoEdit(f.editor)) << c.name;

    ASSERT_TRUE(RedoEdit(f.editor)) << c.name;
    EXPECT_TRUE(SameToolbar(Toolbar(f.editor), after)) << c.name;
    EXPECT_TRUE(IsToolbarModified(f.editor)) << c.name;
    EXPECT_FALSE(RedoEdit(f.editor)) << c.name;
    // The entries name their pictures by path, so undo and redo can show them only while the files
    // of both states remain on disk.
    EXPECT_TRUE(FilesExist(before.buttons.entries) && FilesExist(after.buttons.entries))
        << c.name << ": no file is removed";
  }
}

TEST(EditHistory, EditsThatChangeNothingLeaveNoStep) {
  // No step is left when there is no row to act on or nowhere to move it, when the person
  // declines, or when the entries stay as they were. The chooser case scripts no choice, which
  // counts as cancelling.
  const EditCase cases[] = {
      {"move up the first", kSelect(0), MoveEntryUp},
      {"move down the last", kSelect(2), MoveEntryDown},
      {"move without selection", kSelect(-1), MoveEntryToBottom},
      {"delete declined",
       [](HistoryFixture& f) {
         f.Select(0);
         f.ui.answers = {false};
       },
       [](Editor& e) { DeleteSelectedEntry(e); }},
      {"delete without selection", kSelect(-1), [](Editor& e) { DeleteSelectedEntry(e); }},
      {"refresh", kNothing, [](Editor& e) { RefreshViews(e); }},
      {"same kind", kNothing, [](Editor& e) { CellChanged(e, 0, kType, kButtonKind); }},
      {"image cell text", kNothing, [](Editor& e) { CellChanged(e, 0, kImage, "x.bmp"); }},
      {"picture chooser cancelled", kNothing, [](Editor& e) { ChooseImageFile(e, 0); }},
      {"resize without selection", kSelect(-1), ResizeSelectedImage},
      {"drag onto itself", kNothing,
       [](Editor& e) { DragRow(e, ListControl::Buttons, 1, 1, false); }},
      {"generate", kNothing, [](Editor& e) { GenerateToolbar(e); }},
  };
  for (const EditCase& c : cases) {
    HistoryFixture f;
    c.prepare(f);
    RecordEdit(f.editor, c.edit);
    EXPECT_FALSE(f.editor.History().CanUndo()) << c.name;
    EXPECT_FALSE(IsToolbarModified(f.editor)) << c.name;
  }
}

TEST(EditHistory, AnEditAfterUndoDropsTheStepsUndone) {
  HistoryFixture f;
  RecordEdit(f.editor, AddNewButton);
  RecordEdit(f.editor, AddNewButton);
  ASSERT_TRUE(UndoEdit(f.editor));
  ASSERT_TRUE(f.editor.History().CanRedo());
  RecordEdit(f.editor, InsertSeparator);
  EXPECT_FALSE(f.editor.History().CanRedo());
  EXPECT_EQ(f.editor.Document().Entries().back(), ButtonEntry::Separator());
  // The steps left are the first add and the separator, so the entries go from 5 to 4 to 3 and a
  // third undo finds nothing.
  ASSERT_TRUE(UndoEdit(f.editor));
  ASSERT_TRUE(UndoEdit(f.editor));
  EXPECT_EQ(f.editor.Document().Entries().size(), 3u);
  EXPECT_FALSE(UndoEdit(f.editor));
}

TEST(EditHistory, AnEditInsideAnotherIsPartOfItsStep) {
  HistoryFixture f;
  // The inner calls must not push steps of their own: 3 entries become 5, and a single undo goes
  // back to 3 with nothing left to undo.
  RecordEdit(f.editor, [](Editor& e) {
    RecordEdit(e, AddNewButton);
    RecordEdit(e, InsertSeparator);
  });
  ASSERT_EQ(f.editor.Document().Entries().size(), 5u);
  ASSERT_TRUE(UndoEdit(f.editor));
  EXPECT_EQ(f.editor.Document().Entries().size(), 3u);
  EXPECT_FALSE(f.editor.History().CanUndo());
}

TEST(EditHistory, LoadingAnotherToolbarForgetsTheSteps) {
  HistoryFixture f;
  RecordEdit(f.editor, AddNewButton);
  // Scanning with an unsaved button asks what to do with it; the second answer discards it.
  f.ui.threeWayAnswers = {ThreeWayAnswer::Second};
  // Within this recorded edit the entries drop from 4 to 3, which would look like an ordinary
  // change. The load must clear the history and also keep the surrounding RecordEdit from adding a
  // step.
  RecordEdit(f.editor, [](Editor& e) { ScanToolbar(e); });
  EXPECT_EQ(f.editor.Document().Entries().size(), 3u) << "scanned again, the change discarded";
  EXPECT_FALSE(f.editor.History().CanUndo()) << "the scan left no step of its own";
  EXPECT_FALSE(IsToolbarModified(f.editor));
}

// The picture editor's files stay, so each step shows the picture it had.
TEST(EditHistory, StepsShowThePicturesOfTheirFiles) {
  HistoryFixture f;
  // Columns 0 to 3 of the strip belong to the first button, so pixel (2, 1) shows the picture of
  // entry 0. The edited pictures are of one colour, so a single pixel tells them apart.
  const auto shownColour = [&f] { return f.editor.Preview().strip.PixelColour(2, 1); };
  ASSERT_EQ(shownColour(), test::kRed);
  RecordEdit(f.editor, [](Editor& e) {
    ApplyEditedPicture(e, 0, test::FromArt({"bbbb", "bbbb", "bbbb"}));
  });
  const std::string firstEdit = f.editor.Document().Entries()[0].ImageFile;
  RecordEdit(f.editor, [](Editor& e) {
    ApplyEditedPicture(e, 0, test::FromArt({"gggg", "gggg", "gggg"}));
  });
  EXPECT_EQ(shownColour(), test::kGreen);
  ASSERT_TRUE(UndoEdit(f.editor));
  EXPECT_EQ(f.editor.Document().Entries()[0].ImageFile, firstEdit);
  EXPECT_EQ(shownColour(), test::kBlue);
  ASSERT_TRUE(UndoEdit(f.editor));
  EXPECT_EQ(shownColour(), test::kRed);
  ASSERT_TRUE(RedoEdit(f.editor));
  ASSERT_TRUE(RedoEdit(f.editor));
  EXPECT_EQ(shownColour(), test::kGreen);
  // The history now holds red to blue, blue to green and green to red, so the two undos below pass
  // green and end at blue. Had this edit written into the first edit's file, red would show
  // instead.
  RecordEdit(f.editor, [](Editor& e) {
    ApplyEditedPicture(e, 0, test::FromArt({"rrrr", "rrrr", "rrrr"}));
  });
  EXPECT_NE(f.editor.Document().Entries()[0].ImageFile, firstEdit);
  ASSERT_TRUE(UndoEdit(f.editor));
  ASSERT_TRUE(UndoEdit(f.editor));
  EXPECT_EQ(shownColour(), test::kBlue) << "a later edit wrote a file of its own";
}

}  // namespace
}  // namespace morvane
