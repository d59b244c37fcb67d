/*
 * Checks that the main window keeps its button list, preview toolbar and bitmap strip in step with
 * the editor's entries. A test starts from a scanned toolbar, changes it by a drag, the New
 * command or a dropped file, and compares the entries with what the widgets show. Entries are
 * counted with separators included, in the list as in the preview.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "app/command_ids.h"
#include "app/preview_toolbar.h"
#include "drag_events.h"
#include "picture_fixture.h"
#include "scanned_window.h"

namespace morvane::test {
namespace {

TEST(MainWindowToolbar, ScanFillsTheRowsThePreviewAndTheStrip) {
  ScannedWindow fixture;
  ASSERT_EQ(fixture.Commands(), "ID_K ID_L - ID_M ");
  QTreeWidget& list = fixture.List();
  ASSERT_EQ(list.topLevelItemCount(), 4);
  EXPECT_EQ(list.topLevelItem(3)->text(1), "ID_M");
  EXPECT_FALSE(list.topLevelItem(3)->icon(2).isNull());
  EXPECT_TRUE(fixture.Preview().isVisible());
  EXPECT_EQ(fixture.Preview().HitTest(fixture.Preview().ButtonRect(3).center()), 3);
  const QPixmap strip = fixture.Window().findChild<QLabel*>("bitmapPreview")->pixmap();
  ASSERT_FALSE(strip.isNull());
  // Three pictures of 16 pixels make 48; the separator adds none. Pixel 40 therefore lies in the
  // third picture, 32 to 47, which is blue.
  EXPECT_EQ(strip.size(), QSize(48, 15));
  EXPECT_EQ(strip.toImage().pixelColor(40, 7), QColor(0, 0, 255));
}

TEST(MainWindowToolbar, APreviewDragMovesTheEntryAndRefreshesTheList) {
  ScannedWindow fixture;
  ASSERT_TRUE(fixture.exposed);
  PreviewToolbar& preview = fixture.Preview();
  const QPoint start = preview.ButtonRect(0).center();
  // Four pixels right of the centre is the right half of the last button, so the drop lands after
  // it.
  const QPoint to = preview.ButtonRect(3).center() + QPoint(4, 0);
  QTest::mousePress(&preview, Qt::LeftButton, {}, start);
  // The drag starts only once the pointer is more than the drag distance away, hence the extra
  // pixel.
  QTest::mouseMove(&preview, start + QPoint(0, QApplication::startDragDistance() + 1));
  QTest::mouseMove(&preview, to);
  QTest::mouseRelease(&preview, Qt::LeftButton, {}, to);
  EXPECT_EQ(fixture.Commands(), "ID_L - ID_M ID_K ");
  EXPECT_EQ(fixture.List().topLevelItem(3)->text(1), "ID_K");
}

TEST(MainWindowToolbar, NewClearsThePreviewSoThatADragOnItFindsNothing) {
  ScannedWindow fixture;
  ASSERT_TRUE(fixture.exposed);
  PreviewToolbar& preview = fixture.Preview();
  // Both points are taken while the buttons still exist, because New removes them.
  const QPoint start = preview.ButtonRect(0).center();
  const QPoint to = preview.ButtonRect(3).center() + QPoint(4, 0);
  fixture.Window().Dispatch(kCommandNew);  // the dialog is cancelled: the editor stays empty
  EXPECT_FALSE(preview.isVisible());
  EXPECT_TRUE(fixture.Window().findChild<QLabel*>("bitmapPreview")->pixmap().isNull());
  EXPECT_EQ(fixture.List().topLevelItemCount(), 0);
  QTest::mousePress(&preview, Qt::LeftButton, {}, start);
  QTest::mouseMove(&preview, start + QPoint(0, QApplication::startDragDistance() + 1));
  QTest::mouseMove(&preview, to);
  QTest::mouseRelease(&preview, Qt::LeftButton, {}, to);
  EXPECT_EQ(fixture.Commands(), "");
}

TEST(MainWindowToolbar, AFileDroppedOnTheListBecomesTheLastButton) {
  ScannedWindow fixture;
  const std::string picture =
      SavePicture(MakeStrip(16, 15, {kGreen}, kCorner), fixture.project.File("open.bmp"));
  // Owned here and passed to the events as a plain pointer, so it must outlive both of them.
  const std::unique_ptr<QMimeData> files(
      FileDragData({QUrl::fromLocalFile(QString::fromStdString(picture))}));
  QWidget* target = fixture.List().viewport();
  ASSERT_TRUE(SendDrag(target, QEvent::DragEnter, QPoint(5, 5), files.get()));
  // The drop point is near the top of the list, yet the new button goes to the end. Its command
  // comes from the file name: open.bmp gives ID_BUTTON_OPEN.
  ASSERT_TRUE(SendDrag(target, QEvent::Drop, QPoint(5, 5), files.get()));
  EXPECT_EQ(fixture.Commands(), "ID_K ID_L - ID_M ID_BUTTON_OPEN ");
  EXPECT_EQ(fixture.List().topLevelItemCount(), 5);
  EXPECT_EQ(fixture.Window().GetEditor().m_preview.buttons.size(), 5u)
      << "the preview shows the new button";
}

}  // namespace
}  // namespace morvane::test
