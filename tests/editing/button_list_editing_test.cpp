#include "editing/button_list_editing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor_fixture.h"
#include "model/toolbar_edits.h"

namespace morvane {
namespace {

using test::EditorFixture;

// An editor showing a toolbar of the given commands ("-" for a separator), rows in step.
struct ListFixture : EditorFixture {
  explicit ListFixture(const std::vector<std::string>& commands = {}) {
    std::vector<ButtonEntry> entries;
    for (const std::string& command : commands) {
      entries.push_back(command == "-" ? ButtonEntry::Separator() : ButtonEntry::Button(command));
      editor.Rows().Append(
          ButtonRow{KindText(entries.back().Kind), entries.back().Command, "", -1});
    }
    test::SetToolbar(editor, 4, 3, entries);
    editor.Images() = imagekit::ImageList(4, 3);
  }
  std::vector<std::string> Commands() const {
    std::vector<std::string> commands;
    for (const ButtonEntry& e : editor.Document().Entries())
      commands.push_back(e.IsSeparator() ? "-" : e.Command);
    return commands;
  }
  std::vector<std::string> RowIds() const {
    std::vector<std::string> ids;
    for (const ButtonRow& r : editor.Rows().All())
      ids.push_back(r.type == kSeparatorKind ? "-" : r.id);
    return ids;
  }
};

using Commands = std::vector<std::string>;

// Numbered by the count before the edit; a number the toolbar or the project's header has
// already gets "_2", "_3" … appended.
TEST(ButtonListEditing, NewButtonsAreNumberedByTheCountAndNewToTheToolbarAndProject) {
  ListFixture f;
  AddNewButton(f.editor);
  AddNewButton(f.editor);
  EXPECT_EQ(f.Commands(), (Commands{"IDR_BUTTON_0", "IDR_BUTTON_1"}));
  EXPECT_EQ(f.editor.Document().Entries()[1],
            (ButtonEntry{"IDR_BUTTON_1", EntryKind::Button, "", -1, true}));
  AddNewButton(f.editor);
  f.editor.Rows().Select(0);
  f.ui.answers = {true};
  ASSERT_TRUE(DeleteSelectedEntry(f.editor));
  AddNewButton(f.editor);
  AddNewButton(f.editor);
  EXPECT_EQ(f.Commands(),
            (Commands{"IDR_BUTTON_1", "IDR_BUTTON_2", "IDR_BUTTON_2_2", "IDR_BUTTON_3"}));
  EXPECT_EQ(f.RowIds(), f.Commands());

  ListFixture project;
  project.editor.Paths().symbolFilePath = project.temp.Write(
      "resource.h", "#define IDR_BUTTON_0 130\r\n#define IDR_BUTTON_0_2 131\r\n");
  AddNewButton(project.editor);
  EXPECT_EQ(project.Commands(), (Commands{"IDR_BUTTON_0_3"}));
}

// Every edit leaves the preview showing the entries, so that a drag in it moves what it shows.
TEST(ButtonListEditing, EveryEditLeavesThePreviewShowingTheEntries) {
  using Edit = void (*)(Editor&);
  const auto pictures = [](const Editor& editor) {
    std::vector<int> shown;
    for (const PreviewButton& button : editor.Preview().buttons) {
      shown.push_back(button.separator ? -2 : button.picture);
    }
    return shown;
  };
  struct Case {
    const char* name;
    Edit edit;
    int selected;
    std::vector<int> shown;  // picture indices, -2 for a separator
  };
  for (const Case& c :
       {Case{"top", MoveEntryToTop, 2, {2, 0, 1}}, Case{"up", MoveEntryUp, 2, {0, 2, 1}},
        Case{"down", MoveEntryDown, 1, {0, 2, 1}}, Case{"bottom", MoveEntryToBottom, 0, {1, 2, 0}},
        Case{"add", AddNewButton, 2, {0, 1, 2, -1}},
        Case{"insert", InsertNewButton, 2, {0, 1, -1, 2}},
        Case{"separator", InsertSeparator, 2, {0, 1, -2, 2}}}) {
    ListFixture f({"K", "L", "M"});
    for (int i = 0; i < 3; ++i) {
      ToolbarEdits(f.editor.Document())
          .LinkPicture(i, f.editor.Images()->Add(imagekit::Picture(4, 3, 24)));
    }
    f.editor.Rows().Select(c.selected);
    c.edit(f.editor);
    EXPECT_EQ(pictures(f.editor), c.shown) << c.name;
    const auto buttons =
        std::count_if(c.shown.begin(), c.shown.end(), [](int p) { return p != -2; });
    EXPECT_EQ(f.editor.Preview().strip.Width(), 4 * buttons) << c.name << ": a cell per button";
  }
}

TEST(ButtonListEditing, InsertGoesBeforeTheSelectedRowOrAtTheEnd) {
  struct Case {
    void (*insert)(Editor&);
    const char* first;  // what the first insertion shows
    const char* second;
  };
  for (const Case& c :
       {Case{InsertNewButton, "IDR_BUTTON_5", "IDR_BUTTON_6"}, Case{InsertSeparator, "-", "-"}}) {
    ListFixture f({"A", "B", "C", "D", "E"});
    f.editor.Rows().Select(2);
    c.insert(f.editor);
    EXPECT_EQ(f.Commands(), (Commands{"A", "B", c.first, "C", "D", "E"}));
    EXPECT_EQ(f.RowIds(), f.Commands());
    EXPECT_EQ(f.editor.Rows().Selected(), 3);
    f.editor.Rows().Select(-1);
    c.insert(f.editor);
    EXPECT_EQ(f.Commands().back(), c.second);
    EXPECT_EQ(f.RowIds(), f.Commands());
  }
  ListFixture f({"A"});
  InsertSeparator(f.editor);
  EXPECT_EQ(f.editor.Document().Entries().back(), ButtonEntry::Separator());
  EXPECT_EQ(f.editor.Rows().At(1), (ButtonRow{kSeparatorKind, "", "", -1}));
}

TEST(ButtonListEditing, DeleteAsksAndSelectsTheRowAtItsPlace) {
  struct Case {
    int selected;
    bool answer;
    Commands after;
    int selectedAfter;
  };
  for (const Case& c : {Case{1, true, {"A", "C"}, 1}, Case{2, true, {"A", "B"}, 1},
                        Case{1, false, {"A", "B", "C"}, 1}, Case{-1, true, {"A", "B", "C"}, -1}}) {
    ListFixture f({"A", "B", "C"});
    f.editor.Rows().Select(c.selected);
    f.ui.answers = {c.answer};
    DeleteSelectedEntry(f.editor);
    EXPECT_EQ(f.Commands(), c.after);
    EXPECT_EQ(f.RowIds(), c.after);
    EXPECT_EQ(f.editor.Rows().Selected(), c.selectedAfter);
    EXPECT_EQ(f.ui.shown.size(), c.selected < 0 ? 0u : 1u);
  }
  ListFixture only({"A"});
  only.editor.Rows().Select(0);
  only.ui.answers = {true};
  DeleteSelectedEntry(only.editor);
  EXPECT_EQ(only.editor.Rows().Count(), 0);
  EXPECT_EQ(only.editor.Rows().Selected(), -1);
}

TEST(ButtonListEditing, MoveButtonsAtTheEdgesAndWithoutSelection) {
  using Move = void (*)(Editor&);
  struct Case {
    const char* name;
    Move move;
    int selected;
    Commands after;
    int selectedAfter;
  };
  for (const Case& c : {Case{"top of first", MoveEntryToTop, 0, {"K", "L", "M", "N"}, 0},
                        Case{"up of first", MoveEntryUp, 0, {"K", "L", "M", "N"}, 0},
                        Case{"down of last", MoveEntryDown, 3, {"K", "L", "M", "N"}, 3},
                        Case{"bottom of last", MoveEntryToBottom, 3, {"K", "L", "M", "N"}, 3},
                        Case{"bottom of first", MoveEntryToBottom, 0, {"L", "M", "N", "K"}, 3},
                        Case{"top of third", MoveEntryToTop, 2, {"M", "K", "L", "N"}, 0},
                        Case{"up of second", MoveEntryUp, 1, {"L", "K", "M", "N"}, 0},
                        Case{"down of second", MoveEntryDown, 1, {"K", "M", "L", "N"}, 2},
                        Case{"no selection", MoveEntryDown, -1, {"K", "L", "M", "N"}, -1}}) {
    ListFixture f({"K", "L", "M", "N"});
    f.editor.Rows().Select(c.selected);
    c.move(f.editor);
    EXPECT_EQ(f.Commands(), c.after) << c.name;
    EXPECT_EQ(f.RowIds(), c.after) << c.name;
    EXPECT_EQ(f.editor.Rows().Selected(), c.selectedAfter) << c.name;
  }
}

TEST(ButtonListEditing, MoveEntryMovesAndRefreshes) {
  ListFixture f({"K", "L", "-", "N"});
  MoveEntry(f.editor, 0, 2);
  EXPECT_EQ(f.Commands(), (Commands{"L", "-", "K", "N"}));
  EXPECT_EQ(f.RowIds(), f.Commands());
  EXPECT_EQ(f.editor.Preview().buttons.size(), 4u);
  EXPECT_TRUE(f.editor.Preview().buttons[1].separator);
}

TEST(ButtonListEditing, IndicesOutsideTheEntriesChangeNothing) {
  struct Case {
    const char* name;
    int from;
    int to;
  };
  for (const Case& c : {Case{"from past the end", 4, 0}, Case{"to past the end", 0, 4},
                        Case{"negative", -1, 1}, Case{"both", 9, -3}}) {
    ListFixture f({"K", "L", "M", "N"});
    MoveEntry(f.editor, c.from, c.to);
    EXPECT_EQ(f.Commands(), (Commands{"K", "L", "M", "N"})) << c.name;
  }
  ListFixture emptied;
  MoveEntry(emptied.editor, 1, 0);
  EXPECT_TRUE(emptied.editor.Document().Entries().empty())
      << "a preview drawn before New reports a move";
}

TEST(ButtonListEditing, RowsAheadOfTheEntriesDoNotReachPastThem) {
  ListFixture f({"K", "L"});
  f.editor.Rows().Append(ButtonRow{kButtonKind, "X", "", -1});  // a row no refresh has matched
  f.editor.Rows().Select(2);
  MoveEntryToTop(f.editor);
  EXPECT_EQ(f.Commands(), (Commands{"K", "L"}));
  f.editor.Rows().Select(2);
  f.ui.answers = {true};
  EXPECT_TRUE(DeleteSelectedEntry(f.editor));
  EXPECT_EQ(f.Commands(), (Commands{"K", "L"}));
  f.editor.Rows().Append(ButtonRow{kButtonKind, "X", "", -1});
  f.editor.Rows().Append(ButtonRow{kButtonKind, "Y", "", -1});
  f.editor.Rows().Select(3);
  InsertNewButton(f.editor);
  EXPECT_EQ(f.Commands(), (Commands{"K", "L", "IDR_BUTTON_2"}));
}

}  // namespace
}  // namespace morvane
