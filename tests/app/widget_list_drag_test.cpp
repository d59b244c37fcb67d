/*
 * Drives two list views and a file-drop filter with synthetic drag and mouse events, then checks
 * which signals came out, how often and with what arguments. The list fixtures fill and show their
 * widget before a test body runs, because row rectangles and grabs are taken from the laid-out
 * view. Events for a list go to its viewport, while the filter's tests send them straight to the
 * edit box or the window. SendDrag's result is read as whether the receiver took the drag.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include "app/buttons_list_view.h"
#include "app/file_drop_filter.h"
#include "app/library_list_view.h"
#include "app/qt_list_drag.h"
#include "drag_events.h"

namespace morvane {
namespace {

// A buttons list of three rows, the first selected, and a library list beside it.
class ListDragTest : public ::testing::Test {
 protected:
  ListDragTest() {
    for (const char* id : {"ID_A", "ID_B", "ID_C"}) rows.Append(ButtonRow{"BUTTON", id, "", -1});
    rows.Select(0);
    buttons.resize(404, 200);
    buttons.DrawRows(rows, std::nullopt);
    buttons.show();
  }

  // The result is in viewport coordinates, as visualItemRect gives them, so events using it must
  // be sent to the viewport and not to the list itself.
  QPoint RowCentre(int row) const {
    return buttons.visualItemRect(buttons.topLevelItem(row)).center();
  }

  ButtonRows rows;
  ButtonsListView buttons;
  // Owned here and lent to SendDrag as a raw pointer, so one payload serves several drags within a
  // test.
  std::unique_ptr<QMimeData> listDrag{ListDragData()};
};

TEST_F(ListDragTest, AListDragReportsTheRowUnderThePointerAndTheDrop) {
  QSignalSpy over(&buttons, &ReportListView::dragOverRow);
  QSignalSpy left(&buttons, &ReportListView::dragLeft);
  QSignalSpy dropped(&buttons, &ReportListView::dropped);
  QWidget* viewport = buttons.viewport();
  EXPECT_TRUE(SendDrag(viewport, QEvent::DragEnter, RowCentre(0), listDrag.get()));
  EXPECT_TRUE(SendDrag(viewport, QEvent::DragMove, RowCentre(2), listDrag.get()));
  // 80 pixels below the last row's centre there is no row. The drag is still accepted there, but
  // the row is reported as -1.
  EXPECT_TRUE(SendDrag(viewport, QEvent::DragMove, RowCentre(2) + QPoint(0, 80), listDrag.get()));
  ASSERT_EQ(over.count(), 3);
  EXPECT_EQ(over[0][0].toInt(), 0);
  EXPECT_EQ(over[1][0].toInt(), 2);
  EXPECT_EQ(over[2][0].toInt(), -1);

  // The flag that dropped carries follows the Control key: true for this drop, false for the plain
  // one below. The enter and moves above already opened this drag; the second drop needs an enter
  // of its own.
  EXPECT_TRUE(SendDrag(viewport, QEvent::Drop, RowCentre(1), listDrag.get(), Qt::ControlModifier));
  SendDrag(viewport, QEvent::DragEnter, RowCentre(1), listDrag.get());  // Qt drops where it entered
  EXPECT_TRUE(SendDrag(viewport, QEvent::Drop, RowCentre(1), listDrag.get()));
  ASSERT_EQ(dropped.count(), 2);
  EXPECT_TRUE(dropped[0][0].toBool());
  EXPECT_FALSE(dropped[1][0].toBool());

  SendDrag(viewport, QEvent::DragEnter, RowCentre(1), listDrag.get());
  QDragLeaveEvent leave;
  QApplication::sendEvent(viewport, &leave);
  // The spy has watched from the start, so a count of one also shows that neither drop above
  // emitted dragLeft.
  EXPECT_EQ(left.count(), 1);
}

// A drag of files is refused at both enter and move, and no row is reported for it.
TEST_F(ListDragTest, OtherDragsAreNotTheLists) {
  QSignalSpy over(&buttons, &ReportListView::dragOverRow);
  QSignalSpy dropped(&buttons, &ReportListView::dropped);
  const std::unique_ptr<QMimeData> files(FileDragData({QUrl::fromLocalFile("/tmp/a.bmp")}));
  EXPECT_FALSE(SendDrag(buttons.viewport(), QEvent::DragEnter, RowCentre(1), files.get()));
  EXPECT_FALSE(SendDrag(buttons.viewport(), QEvent::DragMove, RowCentre(1), files.get()));
  EXPECT_EQ(over.count(), 0);
  EXPECT_EQ(dropped.count(), 0);
}

// Compares three rows in one grab: row 0 is selected by the fixture, row 1 has the drop highlight
// and row 2 is plain.
TEST_F(ListDragTest, TheDropHighlightLooksLikeTheSelection) {
  buttons.SetDropHighlight(1);
  const QImage shot = buttons.viewport()->grab().toImage();
  // A point of the row's first cell: the string columns lie past the viewport's right edge.
  const auto point = [&](int row) { return QPoint(20, RowCentre(row).y()); };
  const auto at = [&](int row) { return shot.pixelColor(point(row)); };
  EXPECT_EQ(at(1), at(0));
  EXPECT_NE(at(1), at(2));
  buttons.SetDropHighlight(-1);
  const QImage after = buttons.viewport()->grab().toImage();
  // The lambda at() still reads the first grab, so row 1 without its highlight is compared with
  // the plain row 2 of the earlier picture.
  EXPECT_EQ(after.pixelColor(point(1)), at(2));
}

class LibraryListTest : public ::testing::Test {
 protected:
  LibraryListTest() {
    for (const imagekit::Rgb colour : {imagekit::Rgb{255, 0, 0}, imagekit::Rgb{0, 0, 255}}) {
      imagekit::Picture picture(15, 15, 24);
      picture.Fill(colour);
      thumbnails.Add(picture);
    }
    // Row order and thumbnail index are crossed on purpose: row 0 uses thumbnail 1 (blue) and row
    // 1 uses thumbnail 0 (red), so mixing up the two numbers shows as a wrong colour.
    rows.Append(LibraryItem{"save.bmp", 1});
    rows.Append(LibraryItem{"open.png", 0});
    library.resize(150, 300);
    library.SetUpColumn();
    library.DrawRows(rows, thumbnails);
    library.show();
  }

  imagekit::ImageList thumbnails{15, 15};
  LibraryRows rows;
  LibraryListView library;
};

TEST_F(LibraryListTest, RowsShowNamesAndThumbnailsInTheEditorsOrder) {
  EXPECT_EQ(library.headerItem()->text(0), "image");
  EXPECT_EQ(library.columnWidth(0), 146);
  ASSERT_EQ(library.topLevelItemCount(), 2);
  EXPECT_EQ(library.topLevelItem(0)->text(0), "save.bmp");
  EXPECT_EQ(library.topLevelItem(1)->text(0), "open.png");
  const QImage first = library.topLevelItem(0)->icon(0).pixmap(15, 15).toImage();
  EXPECT_EQ(first.pixelColor(7, 7), QColor(0, 0, 255));
  EXPECT_EQ(library.iconSize(), QSize(15, 15));
}

// Sorting by name would put open.png first, so save.bmp still in row 0 shows that the click only
// emitted the signal.
TEST_F(LibraryListTest, AHeaderClickIsReportedAndTheListKeepsItsOrderTillRedrawn) {
  QSignalSpy clicked(&library, &LibraryListView::headerClicked);
  QHeaderView* header = library.header();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(20, header->height() / 2));
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(library.topLevelItem(0)->text(0), "save.bmp");
}

TEST_F(LibraryListTest, DraggingAnItemReportsIt) {
  QSignalSpy drags(&library, &ReportListView::dragStarted);
  const QPoint start = library.visualItemRect(library.topLevelItem(1)).center();
  QTest::mousePress(library.viewport(), Qt::LeftButton, {}, start);
  // 30 pixels is well past Qt's default start distance of 10, so the press turns into a drag. The
  // signal carries the row that was pressed, here 1.
  QTest::mouseMove(library.viewport(), start + QPoint(0, 30));
  QTest::mouseRelease(library.viewport(), Qt::LeftButton, {}, start + QPoint(0, 30));
  ASSERT_EQ(drags.count(), 1);
  EXPECT_EQ(drags[0][0].toInt(), 1);
}

// A window with an edit box that would take a dropped file's name as text.
class FileDropTest : public ::testing::Test {
 protected:
  FileDropTest() {
    auto* layout = new QVBoxLayout(&window);
    // The window owns the box as its parent; this pointer only refers to it. The box is already a
    // child of the window when InstallOn runs.
    edit = new QLineEdit(&window);
    layout->addWidget(edit);
    filter.InstallOn(&window);
  }

  QWidget window;
  QLineEdit* edit = nullptr;
  // Declared after the window and so destroyed before it, while the window and its box still
  // exist.
  FileDropFilter filter;
};

TEST_F(FileDropTest, FilesDroppedOnAnyControlReachTheWindowAsLocalPaths) {
  QSignalSpy dropped(&filter, &FileDropFilter::filesDropped);
  // Mixes local files with a web address: one local file is enough for the drag to be taken, and
  // the web address is left out of the reported list. The space in the first name must arrive as a
  // plain space.
  const std::unique_ptr<QMimeData> files(
      FileDragData({QUrl::fromLocalFile("/tmp/a b.png"), QUrl("https://example.com/c.png"),
                    QUrl::fromLocalFile("/tmp/d.txt")}));
  // The cast gives both list entries the type QWidget*, without which the loop's element type
  // could not be deduced.
  for (QWidget* target : {static_cast<QWidget*>(edit), &window}) {
    EXPECT_TRUE(SendDrag(target, QEvent::DragEnter, QPoint(5, 5), files.get()));
    EXPECT_TRUE(SendDrag(target, QEvent::Drop, QPoint(5, 5), files.get()));
  }
  ASSERT_EQ(dropped.count(), 2);
  EXPECT_EQ(dropped[0][0].toStringList(), (QStringList{"/tmp/a b.png", "/tmp/d.txt"}));
  EXPECT_EQ(dropped[1][0].toStringList(), dropped[0][0].toStringList());
  // An empty box shows that the drop was taken before the line edit could insert it as text.
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_TRUE(window.acceptDrops());
}

TEST_F(FileDropTest, DragsWithoutLocalFilesPassOn) {
  QSignalSpy dropped(&filter, &FileDropFilter::filesDropped);
  const std::unique_ptr<QMimeData> web(FileDragData({QUrl("https://example.com/c.png")}));
  const std::unique_ptr<QMimeData> list(ListDragData());
  for (QWidget* target : {static_cast<QWidget*>(edit), &window}) {
    for (const QMimeData* data : {web.get(), list.get()}) {
      EXPECT_FALSE(SendDrag(target, QEvent::DragEnter, QPoint(5, 5), data));
    }
  }
  EXPECT_EQ(dropped.count(), 0);
}

}  // namespace
}  // namespace morvane
