/*
 * Pins down the main window's menus, shortcuts and toolbar by turning its live actions into plain
 * lists and comparing them with expected ones. A menu becomes one text line per item, nested menus
 * included, so a changed text, key, order or greyed state shows up as a differing line. Shortcuts
 * and toolbar buttons are matched by the command number an action carries as its data. Only the
 * menu bar test runs OnInitDialog(); the others read what the window has without it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/command_ids.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

// One line per item: its path, text, keys and whether it is greyed.
QStringList Describe(const QList<QAction*>& actions, const QString& path) {
  QStringList lines;
  for (QAction* action : actions) {
    if (action->isSeparator()) {
      lines << path + "-";
    } else if (action->menu()) {
      lines << path + action->text() + ">";
      // A submenu writes a line ending in ">" and then its items under a longer path:
      // "&Tools/Toolbar>" is followed by "&Tools/Toolbar/&Generate [Ctrl+G, F7]".
      lines << Describe(action->menu()->actions(), path + action->text() + "/");
    } else {
      QString line = path + action->text();
      QStringList keys;
      for (const QKeySequence& key : action->shortcuts()) keys << key.toString();
      // Keys keep the order the action holds them in and come before the greyed mark, as in
      // "&Edit/&Undo [Ctrl+Z] (greyed)".
      if (!keys.isEmpty()) line += " [" + keys.join(", ") + "]";
      if (!action->isEnabled()) line += " (greyed)";
      lines << line;
    }
  }
  return lines;
}

TEST(MainWindowMenus, MenuBarHasTheItemsKeysAndRecentFileMenu) {
  WindowFixture fixture;
  TestWindow& window = fixture.Window();
  window.OnInitDialog();
  // No line follows the one for the recent file menu, so that menu has to start without items.
  // Undo and redo start greyed, as nothing has been edited.
  const QStringList expected{
      "&File>",
      "&File/&New [Ctrl+N]",
      "&File/&Open [Ctrl+O]",
      "&File/&Save Bitmap [Ctrl+S]",
      "&File/-",
      "&File/Recent File>",
      "&File/-",
      "&File/Exit [Ctrl+Q, Ctrl+X]",
      "&Edit>",
      "&Edit/&Undo [Ctrl+Z] (greyed)",
      "&Edit/&Redo [Ctrl+Shift+Z, Ctrl+Y] (greyed)",
      "&Edit/-",
      "&Edit/Insert se&parator [Ctrl+-]",
      "&Image>",
      "&Image/&Resize",
      "&Image/R&otate (greyed)",
      "&Image/&Edit picture\u2026",
      "&Tools>",
      "&Tools/Toolbar>",
      "&Tools/Toolbar/&Generate [Ctrl+G, F7]",
      "&Tools/Toolbar/Copy to clipboard",
      "&Tools/Toolbar/Merge IDs",
      "&Tools/&Library window",
      "&Tools/-",
      "&Tools/&Options",
      "&About>",
      "&About/&Help [F1]",
      "&About/&About",
      "&About/-",
      "&About/&Check for Updates",
  };
  EXPECT_EQ(Describe(window.findChild<QMenuBar*>()->actions(), ""), expected);
}

TEST(MainWindowMenus, ContextMenuHasItsItems) {
  WindowFixture fixture;
  const auto* popup = fixture.Window().findChild<QMenu*>("menuContext");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->title(), "popup");
  // No keys show here, although the Edit menu lists Ctrl+- for its separator item. The Rotate text
  // ends in a space of its own, hence two spaces before the greyed mark.
  const QStringList expected{"&Add new",
                             "&Insert new",
                             "Insert se&parator",
                             "&Delete",
                             "-",
                             "&Edit picture\u2026",
                             "Edit image>",
                             "Edit image/Resize",
                             "Edit image/Rotate  (greyed)",
                             "&Save image in library"};
  EXPECT_EQ(Describe(popup->actions(), ""), expected);
}

TEST(MainWindowMenus, KeysWithoutMenuItemsBelongToTheWindow) {
  WindowFixture fixture;
  std::map<QString, int> commands;
  // Takes the actions attached to the window itself. An action with two keys makes two entries,
  // and if two actions shared a key the later one would win.
  for (QAction* action : fixture.Window().actions()) {
    for (const QKeySequence& key : action->shortcuts())
      commands[key.toString()] = action->data().toInt();
  }
  // operator[] gives 0 for a key that isn't there, so a lost shortcut is reported as a differing
  // number.
  EXPECT_EQ(commands["Del"], kCommandDeleteKey);
  EXPECT_EQ(commands["F5"], kCommandRefresh);
  EXPECT_EQ(commands["Ctrl+X"], kCommandExit);
  EXPECT_EQ(commands["F7"], kCommandGenerate);
}

TEST(MainWindowMenus, ToolbarButtonsInOrderWithTheirToolTips) {
  WindowFixture fixture;
  auto* toolbar = fixture.Window().findChild<QToolBar*>();
  std::vector<std::pair<int, QString>> buttons;
  for (QAction* action : toolbar->actions()) {
    // Separators are left out, so their places in the toolbar aren't checked.
    if (action->isSeparator()) continue;
    // Read from the button, which is what the pointer rests on, and not from the action.
    buttons.emplace_back(action->data().toInt(), toolbar->widgetForAction(action)->toolTip());
  }
  // An empty string means the button must have no tip at all, as for New and Generate. The order
  // is part of the comparison.
  const std::vector<std::pair<int, QString>> expected{
      {kCommandNew, ""},
      {kCommandOpen, "Open Resource file"},
      {kCommandSaveBitmap, "Save bitmap"},
      {kCommandResizeImage, "Resize image"},
      {kCommandRotateImage, "Rotate image (disabled)"},
      {kCommandGenerate, ""},
      {kCommandOptions, "Options"},
      {kCommandExit, "Exit"},
  };
  EXPECT_EQ(buttons, expected);
}

}  // namespace
}  // namespace morvane::test
