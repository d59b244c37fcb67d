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

TEST(MainWindowLibrary, OpensBesideTheWindowAndFollowsIt) {
  WindowFixture fixture;
  TestWindow& window = fixture.Window();
  window.OnInitDialog();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QDialog* library = LibraryWindow(window);
  ASSERT_NE(library, nullptr);
  EXPECT_FALSE(library->isVisible()) << "made hidden at start-up";

  const QSize size = window.size();
  window.Dispatch(kControlTest);
  QApplication::processEvents();
  EXPECT_TRUE(library->isVisible());
  EXPECT_EQ(window.size(), size) << "the window keeps its size";
  EXPECT_EQ(library->frameGeometry().left(), window.frameGeometry().right() + 1);
  window.resize(size + QSize(50, 40));
  QApplication::processEvents();
  EXPECT_EQ(window.size(), size + QSize(50, 40)) << "and can still be resized";
  EXPECT_EQ(library->frameGeometry().left(), window.frameGeometry().right() + 1);

  window.move(window.pos() + QPoint(40, 25));
  QApplication::processEvents();
  EXPECT_EQ(library->frameGeometry().left(), window.frameGeometry().right() + 1) << "docked";
}

}  // namespace
}  // namespace morvane::test
