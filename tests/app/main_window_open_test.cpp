/*
 * Opens files through the toolbar's Open action and the recent menu, and checks what the main
 * window then shows: toolbar names, title, enabled fields and recent entries. Each fixture writes
 * two scripts and their symbols to a temporary folder before the window is initialised. File
 * choices are queued in the fixture's ui, and with none queued an open counts as cancelled.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include "app/command_ids.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

constexpr char kSymbols[] =
    "#define IDR_MAINFRAME 128\r\n#define IDR_EDITBAR 129\r\n#define ID_FILE_NEW 0xE100\r\n";
// The script has IDR_EDITBAR first, while the symbols give IDR_MAINFRAME first and with the lower
// number, 128 against 129. The combo box is expected to start with IDR_MAINFRAME, so a list in
// plain script order would fail.
constexpr char kScript[] =
    "IDR_EDITBAR TOOLBAR 16, 15\r\nBEGIN\r\n    BUTTON ID_FILE_NEW\r\nEND\r\n"
    "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\n    BUTTON ID_FILE_NEW\r\nEND\r\n";

struct OpenFixture : WindowFixture {
  OpenFixture() {
    project.Write("resource.h", kSymbols);
    // Both scripts have the same content, so only the title and the recent list can tell which one
    // is open.
    first = project.Write("first.rc", kScript);
    second = project.Write("second.rc", kScript);
    Window().OnInitDialog();
  }

  void TriggerToolbarOpen() {
    for (QAction* action : Window().findChild<QToolBar*>()->actions()) {
      // Actions are matched by the command number in their data, not by their text. An action
      // without data gives 0.
      if (action->data().toInt() == kCommandOpen) action->trigger();
    }
  }

  QStringList ComboItems() {
    auto* combo = Window().findChild<QComboBox*>("toolbarIdCombo");
    QStringList items;
    for (int item = 0; item < combo->count(); ++item) items << combo->itemText(item);
    return items;
  }

  std::vector<int> RecentCommands() {
    std::vector<int> commands;
    for (QAction* action : Window().findChild<QMenu*>("menuRecent")->actions()) {
      commands.push_back(action->data().toInt());
    }
    return commands;
  }

  TempDir project;
  std::string first;
  std::string second;
};

TEST(MainWindowOpen, StartsWithOneBlankToolbarItem) {
  OpenFixture fixture;
  EXPECT_EQ(fixture.ComboItems(), QStringList{" "});
  EXPECT_EQ(fixture.Window().windowTitle(), "Morvane");
}

TEST(MainWindowOpen, OpenedScriptListsItsToolbarsAndEntersTheRecentMenu) {
  OpenFixture fixture;
  fixture.ui.choices.push_back(fixture.first);
  fixture.TriggerToolbarOpen();

  TestWindow& window = fixture.Window();
  EXPECT_EQ(fixture.ComboItems(), (QStringList{"IDR_MAINFRAME", "IDR_EDITBAR"}));
  EXPECT_EQ(window.windowTitle(), "first.rc");
  auto* rx = window.findChild<QLineEdit*>("buttonWidthEdit");
  // Opening lists the toolbars but scans none, so the width is still 0 and locked while the scan
  // button is available.
  EXPECT_EQ(rx->text(), "0");
  EXPECT_FALSE(rx->isEnabled());
  EXPECT_TRUE(window.findChild<QPushButton*>("scanButton")->isEnabled());
  EXPECT_EQ(fixture.RecentCommands(), std::vector<int>{kCommandRecentFirst});
}

TEST(MainWindowOpen, CancelledOpenChangesNothing) {
  OpenFixture fixture;
  fixture.TriggerToolbarOpen();
  EXPECT_EQ(fixture.ComboItems(), QStringList{" "});
  EXPECT_EQ(fixture.Window().windowTitle(), "Morvane");
  EXPECT_TRUE(fixture.RecentCommands().empty());
}

TEST(MainWindowOpen, RecentFileItemReopensItsScript) {
  OpenFixture fixture;
  // The script opened last comes first in the recent list: after both opens second.rc is item 0
  // and first.rc item 1. Triggering item 1 reopens first.rc and moves it to the front, which swaps
  // the two.
  fixture.ui.choices = {fixture.first, fixture.second};
  fixture.TriggerToolbarOpen();
  fixture.TriggerToolbarOpen();
  ASSERT_EQ(fixture.RecentCommands(),
            (std::vector<int>{kCommandRecentFirst, kCommandRecentFirst + 1}));

  fixture.Window().findChild<QMenu*>("menuRecent")->actions().at(1)->trigger();
  EXPECT_EQ(fixture.Window().windowTitle(), "first.rc");
  EXPECT_EQ(fixture.recent.Path(0), fixture.first);
  EXPECT_EQ(fixture.recent.Path(1), fixture.second);
}

TEST(MainWindowOpen, BitmapStartsImageListMode) {
  OpenFixture fixture;
  // Two bytes hold no readable picture, so the change of mode must not depend on decoding the
  // file.
  fixture.ui.choices.push_back(fixture.project.Write("strip.bmp", "BM"));
  fixture.TriggerToolbarOpen();
  TestWindow& window = fixture.Window();
  EXPECT_EQ(window.windowTitle(), "strip.bmp");
  // The reverse of an opened script: there is nothing to scan, and the button width is for the
  // user to enter.
  EXPECT_FALSE(window.findChild<QPushButton*>("scanButton")->isEnabled());
  EXPECT_TRUE(window.findChild<QLineEdit*>("buttonWidthEdit")->isEnabled());
  EXPECT_TRUE(fixture.RecentCommands().empty());
}

}  // namespace
}  // namespace morvane::test
