/*
 * Sends simulated key presses to a shown and active main window, and clicks its background checks,
 * then reads the outcome from the widgets, the window and its editor. The key tests stop early if
 * the window never becomes active, because focus and shortcuts depend on that. Together they hold
 * that a focused text field gets an editing key before a window shortcut on the same key does.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/colour_button.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

struct ShownWindow : WindowFixture {
  ShownWindow() {
    Window().OnInitDialog();
    Window().show();
    Window().activateWindow();
    // Activation is up to the window system, so the result is kept rather than assumed; after a
    // timeout it is false and the tests end before they send a key.
    active = QTest::qWaitForWindowActive(&Window());
  }
  bool active = false;
};

TEST(MainWindowKeys, CtrlXInTheToolbarIdFieldCutsInsteadOfExiting) {
  ShownWindow fixture;
  ASSERT_TRUE(fixture.active);
  QLineEdit* field = fixture.Window().findChild<QComboBox*>("toolbarIdCombo")->lineEdit();
  field->setFocus();
  field->setText("IDR_TYPED");
  // Cut acts on a selection, so without this step the text would stay and the last check would
  // fail.
  field->selectAll();
  QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(fixture.Window().isVisible());
  EXPECT_EQ(field->text(), "");
}

TEST(MainWindowKeys, CtrlXOutsideTextFieldsExits) {
  ShownWindow fixture;
  ASSERT_TRUE(fixture.active);
  auto* scan = fixture.Window().findChild<QPushButton*>("scanButton");
  // A button has no use of its own for Ctrl+X, so here the key gets through to the window's
  // shortcut.
  scan->setFocus();
  QTest::keyClick(scan, Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(fixture.Window().isVisible());
  EXPECT_EQ(fixture.Window().result(), QDialog::Accepted);
}

TEST(MainWindowKeys, DeleteInTheToolbarIdFieldDeletesText) {
  ShownWindow fixture;
  ASSERT_TRUE(fixture.active);
  QLineEdit* field = fixture.Window().findChild<QComboBox*>("toolbarIdCombo")->lineEdit();
  field->setFocus();
  field->setText("AB");
  // setText leaves the cursor at the end, where Delete has nothing to remove; from position 0 it
  // takes the "A" and leaves "B".
  field->setCursorPosition(0);
  QTest::keyClick(field, Qt::Key_Delete);
  EXPECT_EQ(field->text(), "B");
}

TEST(MainWindowKeys, F1OpensHelpFromAnyControl) {
  ShownWindow fixture;
  ASSERT_TRUE(fixture.active);
  QLineEdit* field = fixture.Window().findChild<QComboBox*>("toolbarIdCombo")->lineEdit();
  field->setFocus();
  QTest::keyClick(field, Qt::Key_F1);
  EXPECT_EQ(fixture.Window().dialogsRun, std::vector<QString>{"morvane::CDlgHelp"});
}

TEST(MainWindowKeys, EscapeEndsTheWindow) {
  ShownWindow fixture;
  ASSERT_TRUE(fixture.active);
  QTest::keyClick(&fixture.Window(), Qt::Key_Escape);
  EXPECT_FALSE(fixture.Window().isVisible());
}

TEST(MainWindowBackground, CornerAndColourChecksExcludeEachOther) {
  WindowFixture fixture;
  TestWindow& window = fixture.Window();
  window.OnInitDialog();
  auto* corner = window.findChild<QCheckBox*>("useCornerCheck");
  auto* colour = window.findChild<QCheckBox*>("useColorCheck");
  auto* colourButton = window.findChild<ColourButton*>("importBackgroundButton");
  struct Step {
    QCheckBox* clicked;
    bool useCorner;
  };
  // The first two steps click the check that is off. The last two click the one that is on, which
  // must hand over to the other instead of leaving both off: a second click on the corner check
  // turns the colour on, and a click on the colour check then brings the corner back.
  const Step steps[] = {{colour, false}, {corner, true}, {corner, false}, {colour, true}};
  EXPECT_TRUE(corner->isChecked());
  EXPECT_FALSE(colourButton->isEnabled());
  for (const Step& step : steps) {
    step.clicked->click();
    EXPECT_EQ(corner->isChecked(), step.useCorner);
    EXPECT_EQ(colour->isChecked(), !step.useCorner);
    EXPECT_EQ(colourButton->isEnabled(), !step.useCorner);
    EXPECT_EQ(window.GetEditor().m_window.useCorner, step.useCorner);
  }
}

}  // namespace
}  // namespace morvane::test
