#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>

#include "app/command_ids.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

QDialog* LibraryWindow(QWidget& main) {
  for (QDialog* dialog : main.findChildren<QDialog*>()) {
    if (QString(dialog->metaObject()->className()) == "morvane::CDlgLibPreview") return dialog;
  }
  return nullptr;
}

TEST(MainWindowLibrary, OpensInPlaceOfTheLibraryListAndFollowsTheWindow) {
  WindowFixture fixture;
  TestWindow& window = fixture.Window();
  window.OnInitDialog();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QDialog* library = LibraryWindow(window);
  ASSERT_NE(library, nullptr);
  EXPECT_FALSE(library->isVisible()) << "made hidden at start-up";

  const QWidget* list = window.findChild<QWidget*>("control1008");
  const int listLeft = list->mapToGlobal(QPoint(0, 0)).x();
  const int wideWidth = window.width();
  window.Dispatch(kControlTest);
  QApplication::processEvents();
  EXPECT_TRUE(library->isVisible());
  EXPECT_LT(window.width(), wideWidth);
  EXPECT_EQ(window.frameGeometry().right() + 1, listLeft - 2) << "the window ends before its list";
  EXPECT_EQ(library->frameGeometry().left(), window.frameGeometry().right() + 1);

  window.move(window.pos() + QPoint(40, 25));
  QApplication::processEvents();
  EXPECT_EQ(library->frameGeometry().left(), window.frameGeometry().right() + 1) << "docked";
}

}  // namespace
}  // namespace morvane::test
