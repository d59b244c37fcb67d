/*
 * Checks undo, redo and the question about unsaved changes in the main window, using a toolbar
 * scanned from a project. Tests change the toolbar by commands, keys or the cell editor, then
 * compare the command list, the title's star and the enabled menu entries. For the question, the
 * answer is queued in `f.ui` before the action, and `f.ui.shown` records what was asked. A table
 * of ways to leave the toolbar runs through both the cancel and the discard test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <functional>

#include "app/buttons_list_view.h"
#include "scanned_window.h"

namespace morvane::test {
namespace {

constexpr char kTitle[] = "app.rc [IDR_BAR]";

// The command number is kept in the action's data. The first match among all nested children is
// returned, or null if there is none. Actions without a number read as 0, so 0 can't be used to
// search.
QAction* CommandAction(QWidget& window, int command) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->data().toInt() == command) return action;
  }
  return nullptr;
}

// Keeps the result of Activate() for the tests to assert, since a constructor can't use ASSERT.
// Enabled() expects the command to have an action and doesn't check for null.
struct HistoryWindow : ScannedWindow {
  HistoryWindow() { active = Activate(); }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&List(), static_cast<Qt::Key>(key), modifiers);
  }
  bool Enabled(int command) { return CommandAction(Window(), command)->isEnabled(); }
  QString Title() { return Window().windowTitle(); }
  bool active = false;
};

TEST(MainWindowHistory, TheTitleAndTheEditMenuFollowUndoAndRedo) {
  HistoryWindow f;
  ASSERT_TRUE(f.active);
  EXPECT_EQ(f.Title(), kTitle);
  EXPECT_FALSE(f.Enabled(kCommandUndo));
  EXPECT_FALSE(f.Enabled(kCommandRedo));

  f.Window().Dispatch(kCommandAddNew);
  EXPECT_EQ(f.Title(), QString(kTitle) + " *");
  EXPECT_TRUE(f.Enabled(kCommandUndo));
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.Commands(), "ID_K ID_L - ID_M ");
  EXPECT_EQ(f.List().topLevelItemCount(), 4);
  // Undoing back to the scanned state counts as unmodified, so the star goes away.
  EXPECT_EQ(f.Title(), kTitle);
  EXPECT_FALSE(f.Enabled(kCommandUndo));
  EXPECT_TRUE(f.Enabled(kCommandRedo));

  // Both redo keys, each after an undo.
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::ControlModifier | Qt::ShiftModifier, Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    // The first round presses Ctrl+Shift+Z, the second Ctrl+Y.
    f.Key(modifiers.testFlag(Qt::ShiftModifier) ? Qt::Key_Z : Qt::Key_Y, modifiers);
    EXPECT_EQ(f.Commands(), "ID_K ID_L - ID_M IDR_BUTTON_4 ");
    EXPECT_EQ(f.Title(), QString(kTitle) + " *");
    // Undoes again, so that the next round has something to redo.
    f.Key(Qt::Key_Z, Qt::ControlModifier);
  }
}

TEST(MainWindowHistory, ACellEditIsOneStepAndCtrlZInTheEditorUndoesTyping) {
  HistoryWindow f;
  ASSERT_TRUE(f.active);
  QTreeWidget& list = f.List();
  const QPoint cell = list.visualRect(list.model()->index(1, 1)).center();
  // Two single clicks, not a double click, open the editor on this cell: second row, second
  // column, holding "ID_L".
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);
  auto* edit =
      qobject_cast<QLineEdit*>(f.Window().findChild<ButtonsListView*>()->CellEditorWidget());
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "ID_NEW");
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "ID_L") << "the field's own undo";
  // Ctrl+Z was handled by the text field. The toolbar's own history has no step yet, because
  // nothing was committed.
  EXPECT_FALSE(f.Window().GetEditor().History().CanUndo());
  // Selects "ID_L" so that the new text replaces it instead of being added to it.
  edit->selectAll();
  QTest::keyClicks(edit, "ID_NEW");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.Commands(), "ID_K ID_NEW - ID_M ");
  // Six typed letters and Return made one step, so a single undo restores the old identifier in
  // both the toolbar and the list.
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.Commands(), "ID_K ID_L - ID_M ");
  EXPECT_EQ(list.topLevelItem(1)->text(1), "ID_L");
}

TEST(MainWindowHistory, InsertSeparatorFromTheKeyAndTheContextMenu) {
  HistoryWindow f;
  ASSERT_TRUE(f.active);
  // The separator goes in before the selected row: with row 1 selected it lands between ID_K and
  // ID_L.
  f.Window().GetEditor().Rows().Select(1);
  f.Key(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(f.Commands(), "ID_K - ID_L - ID_M ");
  EXPECT_EQ(f.List().topLevelItem(1)->text(0), "SEPARATOR");
  auto* menu = f.Window().findChild<QMenu*>("menuContext");
  CommandAction(*menu, kCommandInsertSeparator)->trigger();
  EXPECT_EQ(f.Commands(), "ID_K - - ID_L - ID_M ");
  // Each separator was a step of its own, so it takes two undos.
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.Commands(), "ID_K ID_L - ID_M ");
}

// Every way out of the window, and every command that replaces the toolbar, asks first.
struct Leaving {
  const char* name;
  std::function<void(HistoryWindow&)> leave;
  bool endsWindow;
};

// The first five end the window, the other four replace the toolbar and keep the window open. A
// new command that drops the current toolbar belongs here, so that both tests below cover it.
const Leaving kWaysOut[] = {
    {"Ctrl+Q", [](HistoryWindow& f) { f.Key(Qt::Key_Q, Qt::ControlModifier); }, true},
    {"Ctrl+X", [](HistoryWindow& f) { f.Key(Qt::Key_X, Qt::ControlModifier); }, true},
    {"Escape", [](HistoryWindow& f) { f.Key(Qt::Key_Escape); }, true},
    {"close box", [](HistoryWindow& f) { f.Window().close(); }, true},
    {"Exit", [](HistoryWindow& f) { f.Window().Dispatch(kCommandExit); }, true},
    {"Open", [](HistoryWindow& f) { f.Window().Dispatch(kCommandOpen); }, false},
    {"New", [](HistoryWindow& f) { f.Window().Dispatch(kCommandNew); }, false},
    {"recent file", [](HistoryWindow& f) { f.Window().Dispatch(kCommandRecentFirst); }, false},
    {"Scan", [](HistoryWindow& f) { f.Window().Dispatch(kControlScan); }, false},
};

TEST(MainWindowHistory, CancelKeepsAModifiedToolbarAndTheWindow) {
  for (const Leaving& way : kWaysOut) {
    HistoryWindow f;
    ASSERT_TRUE(f.active) << way.name;
    f.Window().Dispatch(kCommandAddNew);
    // Forgets messages from the setup, so that the count below covers only what leaving shows.
    f.ui.shown.clear();
    f.ui.threeWayAnswers = {ThreeWayAnswer::Cancel};
    way.leave(f);
    EXPECT_TRUE(f.Window().isVisible()) << way.name;
    EXPECT_EQ(f.Commands(), "ID_K ID_L - ID_M IDR_BUTTON_4 ") << way.name;
    ASSERT_EQ(f.ui.shown.size(), 1u) << way.name << ": only the question";
    EXPECT_EQ(f.ui.shown[0].text.find("The toolbar IDR_BAR has changes"), 0u) << way.name;
    EXPECT_EQ(f.Title(), QString(kTitle) + " *") << way.name;
    // Cancel must stop the command before it opens a dialog of its own.
    EXPECT_TRUE(f.Window().dialogsRun.empty()) << way.name;
  }
}

TEST(MainWindowHistory, DiscardGoesOnAndAnUnmodifiedToolbarAsksNothing) {
  for (const bool modified : {true, false}) {
    for (const Leaving& way : kWaysOut) {
      HistoryWindow f;
      ASSERT_TRUE(f.active) << way.name;
      if (modified) f.Window().Dispatch(kCommandAddNew);
      f.ui.shown.clear();
      // The queued answer also serves as a probe: it is used up if the question was asked and is
      // still there if not.
      f.ui.threeWayAnswers = {ThreeWayAnswer::Second};
      f.ui.choices.push_back(f.project.File("app.rc"));  // what Open opens
      way.leave(f);
      EXPECT_EQ(f.ui.threeWayAnswers.empty(), modified) << way.name;
      if (way.endsWindow) {
        EXPECT_FALSE(f.Window().isVisible()) << way.name;
        // The result is Accepted for each of the five, Escape and the close box included.
        EXPECT_EQ(f.Window().result(), QDialog::Accepted) << way.name;
      } else {
        EXPECT_TRUE(f.Window().isVisible()) << way.name;
        // The button added above must be gone, because the toolbar was replaced and not kept.
        EXPECT_EQ(f.Commands().find("IDR_BUTTON_4"), std::string::npos) << way.name;
      }
    }
  }
}

TEST(MainWindowHistory, EscapeFirstClosesAnOpenCellEditor) {
  HistoryWindow f;
  ASSERT_TRUE(f.active);
  // The toolbar is modified on purpose. If Escape got past the cell editor to the window, the
  // question would appear in `f.ui.shown`.
  f.Window().Dispatch(kCommandAddNew);
  f.ui.shown.clear();
  QTreeWidget& list = f.List();
  const QPoint cell = list.visualRect(list.model()->index(0, 1)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);
  auto* buttons = f.Window().findChild<ButtonsListView*>();
  QWidget* editor = buttons->CellEditorWidget();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(buttons->CellEditorWidget(), nullptr);
  EXPECT_TRUE(f.Window().isVisible());
  EXPECT_TRUE(f.ui.shown.empty());
}

}  // namespace
}  // namespace morvane::test
