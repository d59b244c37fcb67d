/*
 * Tests the button list as a widget on its own, with simulated mouse, keys, drags and focus
 * changes. The fixture draws three rows into the list; a test then opens a cell's editor, ends the
 * edit in one of several ways, and compares the signals sent with the text the cell shows. One
 * rule runs through the tests: a click on an unselected row selects it, a click on the selected
 * row opens the editor, and a finished edit is reported through cellChanged if its text differs.
 * Signal spies are made after the drawing whose effects they should not count.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "app/buttons_list_view.h"
#include "drag_events.h"
#include "model/toolbar_rules.h"

namespace morvane {
namespace {

// Columns from left to right. The same numbers come back as the second argument of cellChanged, so
// they must follow the view's own order.
constexpr int kType = 0;
constexpr int kId = 1;
constexpr int kImage = 2;
constexpr int kPrompt = 3;
constexpr int kTooltip = 4;

// Three rows, the first selected: a button with a picture, a separator, and a button whose kind
// is written in lower case.
class ButtonsListTest : public ::testing::Test {
 protected:
  // The last value of a row is the index of its picture in images, or -1 for none. Only index 0
  // exists, so the third row has a file name but no picture.
  ButtonsListTest() {
    rows.Append(ButtonRow{"BUTTON", "ID_FILE_NEW", "new.bmp", 0});
    rows.Append(ButtonRow{"SEPARATOR", "", "", -1});
    rows.Append(ButtonRow{"button", "ID_FILE_OPEN", "open.bmp", -1});
    rows.Select(0);
    images.emplace(16, 15);
    images->Add(imagekit::Picture(16, 15, 24));
    // At this width the first three columns take 100 + 120 + 180 = 400 pixels. Prompt and Tooltip
    // therefore start at the right edge, and tests must scroll before they can click there.
    list->resize(404, 240);
    list->SetUpColumns();
    list->DrawRows(rows, images);
    // Below the list, which is 240 pixels high, so that the two do not overlap.
    elsewhere->move(0, 250);
    window.show();
  }

  // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
  // to the list itself.
  QRect CellRect(int row, int column) const {
    return list->visualRect(list->model()->index(row, column));
  }
  void Click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(list->viewport(), button, {}, CellRect(row, column).center());
  }
  QString CellText(int row, int column) const { return list->topLevelItem(row)->text(column); }
  // Opens a cell's editor as a person does: a click selects its row, the next opens the editor.
  template <typename Editor>
  Editor* Open(int row, int column) {
    // The selecting click is left out for a selected row: there it would already open the editor,
    // and the second click would merely commit and close it again.
    if (!list->topLevelItem(row)->isSelected()) Click(row, column);
    Click(row, column);
    // Gives null both when no editor opened and when it is of another type, so callers can check
    // the kind of editor with one comparison.
    return qobject_cast<Editor*>(list->CellEditorWidget());
  }
  // Sends the key straight to the open editor, so the window need not be active, but an editor
  // must be open.
  void Key(Qt::Key key) { QTest::keyClick(list->CellEditorWidget(), key); }

  // What the list is drawn from. An edit changes the list's cell and sends a signal but leaves
  // these rows alone, so drawing them again restores the first texts.
  ButtonRows rows;
  std::optional<imagekit::ImageList> images;
  QWidget window;
  // The window is the parent of both controls and deletes them, so the fixture keeps plain
  // pointers.
  ButtonsListView* list = new ButtonsListView(&window);
  QLineEdit* elsewhere = new QLineEdit(&window);  // another control of the window
};

TEST_F(ButtonsListTest, ColumnsTakeTheirShareOfTheWidth) {
  struct Case {
    int width;
    std::array<int, 5> columns;
  };
  // The expected widths fit shares of 25, 30, 45, 45 and 30 percent of the width less 4, with the
  // division by 100 done first. For 404 that is 400 / 100 = 4, giving 100, 120 and 180; for 103 it
  // is 99 / 100 = 0, so the columns vanish.
  for (const Case& c : {Case{404, {100, 120, 180, 180, 120}}, Case{103, {0, 0, 0, 0, 0}}}) {
    list->resize(c.width, 100);
    list->SetUpColumns();
    EXPECT_EQ(list->headerItem()->text(kType), "Type");
    EXPECT_EQ(list->headerItem()->text(kId), "Id");
    EXPECT_EQ(list->headerItem()->text(kImage), "Image");
    EXPECT_EQ(list->headerItem()->text(kPrompt), "Prompt");
    EXPECT_EQ(list->headerItem()->text(kTooltip), "Tooltip");
    for (int column = 0; column < 5; ++column) {
      EXPECT_EQ(list->columnWidth(column), c.columns[column]) << c.width << " column " << column;
    }
  }
}

TEST_F(ButtonsListTest, RowsShowTheirTextsThePictureAndTheSelection) {
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(CellText(2, kType), "button");
  EXPECT_EQ(CellText(0, kId), "ID_FILE_NEW");
  EXPECT_EQ(CellText(0, kImage), "new.bmp");
  EXPECT_FALSE(list->topLevelItem(0)->icon(kImage).isNull());
  EXPECT_TRUE(list->topLevelItem(0)->icon(kType).isNull());
  // The row names open.bmp, but its picture index is -1, and the index decides about the icon.
  EXPECT_TRUE(list->topLevelItem(2)->icon(kImage).isNull());
  EXPECT_TRUE(list->topLevelItem(0)->isSelected());
  EXPECT_FALSE(list->header()->sectionsClickable());
}

TEST_F(ButtonsListTest, AClickSelectsARowAndTheNextClickOpensTheCellEditor) {
  QSignalSpy selected(list, &ButtonsListView::rowSelected);
  Click(2, kId);
  EXPECT_EQ(list->CellEditorWidget(), nullptr);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected[0][0].toInt(), 2);

  Click(2, kId);
  auto* edit = qobject_cast<QLineEdit*>(list->CellEditorWidget());
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(list->EditedRow(), 2);
  EXPECT_EQ(edit->text(), "ID_FILE_OPEN");
  // The whole text is selected on opening, so what is typed next replaces it. The tests below rely
  // on this.
  EXPECT_EQ(edit->selectedText(), "ID_FILE_OPEN");
}

TEST_F(ButtonsListTest, ADoubleClickOnTheSelectedRowOpensTheCellEditor) {
  // Row 0 is selected by the fixture, so no selecting click has to come first.
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, CellRect(0, kType).center());
  EXPECT_NE(qobject_cast<QComboBox*>(list->CellEditorWidget()), nullptr);
}

// Texts are compared with regard to case: id_file_new counts as a change from ID_FILE_NEW, while
// the same text typed again sends nothing. A committed text shows in the cell without a redraw,
// and Escape leaves the old one.
TEST_F(ButtonsListTest, TheIdEditorSendsOnlyAChangedText) {
  struct Case {
    const char* name;
    QString typed;
    Qt::Key end;
    QString sent;  // empty: nothing sent
    QString shown;
  };
  for (const Case& c :
       {Case{"typed, Enter", "ID_EDIT_CUT", Qt::Key_Return, "ID_EDIT_CUT", "ID_EDIT_CUT"},
        Case{"typed, Escape", "ID_EDIT_CUT", Qt::Key_Escape, "", "ID_FILE_NEW"},
        Case{"untouched, Enter", "", Qt::Key_Return, "", "ID_FILE_NEW"},
        Case{"same text typed", "ID_FILE_NEW", Qt::Key_Enter, "", "ID_FILE_NEW"},
        Case{"other case", "id_file_new", Qt::Key_Return, "id_file_new", "id_file_new"}}) {
    // Puts back ID_FILE_NEW after a case that changed the cell.
    list->DrawRows(rows, images);
    QSignalSpy changed(list, &ButtonsListView::cellChanged);
    auto* edit = Open<QLineEdit>(0, kId);
    ASSERT_NE(edit, nullptr) << c.name;
    if (!c.typed.isEmpty()) QTest::keyClicks(edit, c.typed);
    Key(c.end);
    EXPECT_EQ(list->CellEditorWidget(), nullptr) << c.name;
    EXPECT_EQ(CellText(0, kId), c.shown) << c.name;
    if (c.sent.isEmpty()) {
      EXPECT_EQ(changed.count(), 0) << c.name;
    } else {
      ASSERT_EQ(changed.count(), 1) << c.name;
      EXPECT_EQ(changed[0], (QVariantList{0, kId, c.sent})) << c.name;
    }
  }
}

TEST_F(ButtonsListTest, ThePromptAndTooltipCellsShowTheStringsAndAreEditedInPlace) {
  // The strings are matched to rows by position. One entry is given for three rows, so the list
  // must accept a shorter set.
  list->DrawRows(rows, images, {ButtonStrings{"Create a new document", "New"}});
  EXPECT_EQ(CellText(0, kPrompt), "Create a new document");
  EXPECT_EQ(CellText(0, kTooltip), "New");
  EXPECT_EQ(CellText(2, kPrompt), "") << "rows past the strings given have none";
  QSignalSpy changed(list, &ButtonsListView::cellChanged);
  struct Case {
    int row;
    int column;
    QString before;
  };
  for (const Case& c : {Case{0, kPrompt, "Create a new document"}, Case{2, kTooltip, ""}}) {
    list->scrollTo(list->model()->index(c.row, c.column));  // as the person scrolls to it
    auto* edit = Open<QLineEdit>(c.row, c.column);
    ASSERT_NE(edit, nullptr) << c.column;
    EXPECT_EQ(edit->text(), c.before);
    QTest::keyClicks(edit, "Typed");
    Key(Qt::Key_Return);
    EXPECT_EQ(CellText(c.row, c.column), "Typed");
  }
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed[0], (QVariantList{0, kPrompt, "Typed"}));
  EXPECT_EQ(changed[1], (QVariantList{2, kTooltip, "Typed"}));
}

// Preselecting ignores case but committing does not. For row 2 the drop-down picks BUTTON for
// "button", and since the two texts differ, closing it sends BUTTON although the person chose
// nothing new.
TEST_F(ButtonsListTest, TheTypeDropDownPreselectsTheKindAndSendsAnotherOne) {
  struct Case {
    int row;
    QString preselected;
    QString chosen;
    bool sent;
  };
  for (const Case& c : {Case{0, "BUTTON", "SEPARATOR", true}, Case{0, "BUTTON", "BUTTON", false},
                        Case{1, "SEPARATOR", "SEPARATOR", false},
                        Case{2, "BUTTON", "BUTTON", true}}) {  // "button" is another text
    list->DrawRows(rows, images);
    QSignalSpy changed(list, &ButtonsListView::cellChanged);
    auto* dropDown = Open<QComboBox>(c.row, kType);
    ASSERT_NE(dropDown, nullptr) << c.row;
    EXPECT_EQ(dropDown->count(), 2);
    EXPECT_EQ(dropDown->itemText(0), "BUTTON");
    EXPECT_EQ(dropDown->itemText(1), "SEPARATOR");
    EXPECT_EQ(dropDown->currentText(), c.preselected) << c.row;
    dropDown->setCurrentText(c.chosen);
    Key(Qt::Key_Return);
    ASSERT_EQ(changed.count(), c.sent ? 1 : 0) << c.row << " " << c.chosen.toStdString();
    if (c.sent) {
      EXPECT_EQ(changed[0], (QVariantList{c.row, kType, c.chosen}));
    }
  }
}

TEST_F(ButtonsListTest, TheTypeDropDownOpensItsListWithTheMouseAndSendsTheItemPicked) {
  // The drop-down's list is a popup that takes the focus, so this test needs a window that is
  // really active.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSignalSpy changed(list, &ButtonsListView::cellChanged);
  // A guarded pointer, because the editor may be deleted while the test waits; it then turns null.
  const QPointer<QComboBox> dropDown = Open<QComboBox>(0, kType);
  ASSERT_NE(dropDown, nullptr);
  // Four pixels from the right edge, which is on the arrow.
  QTest::mouseClick(dropDown, Qt::LeftButton, {}, QPoint(dropDown->width() - 4, 4));
  // Stops waiting also when the editor has gone, so that the next check reports it at once instead
  // of after the timeout.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dropDown || dropDown->view()->isVisible(); }));
  ASSERT_TRUE(dropDown && list->CellEditorWidget() == dropDown)
      << "the list opens and the editor stays";
  QAbstractItemView* items = dropDown->view();
  // Opening the list must not count as an edit, even though the focus moves to the popup.
  EXPECT_TRUE(changed.isEmpty());
  const QRect separator = items->visualRect(dropDown->model()->index(1, 0));
  QTest::qWait(QApplication::doubleClickInterval() + 50);  // the opening click's release is past
  QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, separator.center());
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0], (QVariantList{0, kType, QString("SEPARATOR")}));
  EXPECT_EQ(list->CellEditorWidget(), nullptr);
}

// Starting at Image, five Tabs go through Prompt, Tooltip, Type, Id and back to Image, always in
// row 2. The untouched text editors send nothing on the way, so just two signals are expected.
TEST_F(ButtonsListTest, TabCommitsAndOpensTheNextColumnOfTheSameRow) {
  QSignalSpy changed(list, &ButtonsListView::cellChanged);
  ASSERT_NE(Open<QPushButton>(2, kImage), nullptr);
  for (const int column : {kPrompt, kTooltip}) {
    Key(Qt::Key_Tab);
    auto* edit = qobject_cast<QLineEdit*>(list->CellEditorWidget());
    ASSERT_NE(edit, nullptr) << column;
    EXPECT_EQ(list->EditedColumn(), column);
    EXPECT_TRUE(list->viewport()->rect().contains(edit->geometry().center()))
        << "scrolled into view: " << column;
  }
  // Tooltip is the last column, so Tab goes round to Type in the same row and not to the next row.
  Key(Qt::Key_Tab);
  EXPECT_NE(qobject_cast<QComboBox*>(list->CellEditorWidget()), nullptr);
  EXPECT_EQ(list->EditedRow(), 2);
  EXPECT_EQ(list->EditedColumn(), kType);

  Key(Qt::Key_Tab);
  auto* edit = qobject_cast<QLineEdit*>(list->CellEditorWidget());
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "ID_EDIT_COPY");
  Key(Qt::Key_Tab);
  EXPECT_NE(qobject_cast<QPushButton*>(list->CellEditorWidget()), nullptr);
  EXPECT_EQ(list->EditedColumn(), kImage);
  // The Type drop-down pre-selected "BUTTON" for "button", so leaving it sent that as well.
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed[0], (QVariantList{2, kType, "BUTTON"}));
  EXPECT_EQ(changed[1], (QVariantList{2, kId, "ID_EDIT_COPY"}));
}

TEST_F(ButtonsListTest, TheIdEditorTakesOnlySymbolsAndNoDroppedFiles) {
  auto* edit = Open<QLineEdit>(0, kId);
  ASSERT_NE(edit, nullptr);
  QTest::keyClick(edit, Qt::Key_9);  // would replace the selected text with a leading digit
  EXPECT_EQ(edit->text(), "ID_FILE_NEW");
  // The tooltip may appear a little after the refused key, so the test waits for it.
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text(), kSymbolRuleMessage);
  // End drops the selection and puts the cursor behind the text. Of the two keys that follow, "-"
  // is refused and "X" is added, giving ID_FILE_NEWX.
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, "-X");
  EXPECT_EQ(edit->text(), "ID_FILE_NEWX");
  // The tooltip belongs to the whole application and would otherwise stay visible into later
  // tests.
  QToolTip::hideText();

  auto files = std::make_unique<QMimeData>();
  files->setUrls({QUrl::fromLocalFile("/home/me/open.png")});
  // A line edit normally accepts dropped text. With text present as well as the address, a refusal
  // cannot come from the data having nothing to insert.
  files->setText("file:///home/me/open.png\r\n");
  for (const QEvent::Type type : {QEvent::DragEnter, QEvent::DragMove, QEvent::Drop}) {
    EXPECT_FALSE(SendDrag(edit, type, edit->rect().center(), files.get())) << type;
  }
  EXPECT_EQ(edit->text(), "ID_FILE_NEWX");
}

TEST_F(ButtonsListTest, UpAndDownMoveTheEditorBetweenRowsButNotPastTheEnds) {
  QSignalSpy selected(list, &ButtonsListView::rowSelected);
  ASSERT_NE(Open<QLineEdit>(0, kId), nullptr);
  struct Step {
    Qt::Key key;
    int row;
  };
  // From row 0, Up stays at 0, two Downs reach 2, a third stays there, and Up returns to 1. At
  // either end the editor stays open, and the separator in row 1 gets an Id editor too.
  for (const Step& step : {Step{Qt::Key_Up, 0}, Step{Qt::Key_Down, 1}, Step{Qt::Key_Down, 2},
                           Step{Qt::Key_Down, 2}, Step{Qt::Key_Up, 1}}) {
    Key(step.key);
    EXPECT_NE(qobject_cast<QLineEdit*>(list->CellEditorWidget()), nullptr);
    EXPECT_EQ(list->EditedRow(), step.row);
    EXPECT_EQ(list->EditedColumn(), kId);
  }
  ASSERT_FALSE(selected.isEmpty());
  // The selection follows the editor, so the last row reported is the one edited last.
  EXPECT_EQ(selected.back()[0].toInt(), 1);
}

TEST_F(ButtonsListTest, TheBrowseButtonCoversTheRightOfTheImageCellAndReportsItsRow) {
  struct Case {
    int row;
    int width;  // 15 percent of the cell, after the picture when it has one
  };
  // Whole-number results: (180 - 16) * 15 / 100 = 24 for the row with a picture and 180 * 15 / 100
  // = 27 for the one without.
  for (const Case& c : {Case{0, (180 - 16) * 15 / 100}, Case{2, 180 * 15 / 100}}) {
    QSignalSpy browse(list, &ButtonsListView::cellBrowse);
    auto* button = Open<QPushButton>(c.row, kImage);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "...");
    EXPECT_EQ(button->width(), c.width) << c.row;
    EXPECT_EQ(button->geometry().right(), CellRect(c.row, kImage).right()) << c.row;
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(browse.count(), 1);
    EXPECT_EQ(browse[0][0].toInt(), c.row);
    // The button stays open after it is clicked, so it is closed here before the next case opens
    // another cell.
    Key(Qt::Key_Escape);
  }
}

TEST_F(ButtonsListTest, AClickWhileEditingOnlyCommitsTheEdit) {
  QSignalSpy changed(list, &ButtonsListView::cellChanged);
  QTest::keyClicks(Open<QLineEdit>(0, kId), "ID_X");
  // This click ends the edit and does nothing more: row 2 is neither selected nor opened, and row
  // 0 keeps the selection.
  Click(2, kId);
  EXPECT_EQ(list->CellEditorWidget(), nullptr);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0], (QVariantList{0, kId, "ID_X"}));
  EXPECT_TRUE(list->topLevelItem(0)->isSelected());
}

TEST_F(ButtonsListTest, TheFocusGoingElsewhereCommitsTheEdit) {
  // Focus changes reach the widgets of an active window only, so the test cannot go on without
  // one.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSignalSpy changed(list, &ButtonsListView::cellChanged);
  QTest::keyClicks(Open<QLineEdit>(0, kId), "ID_X");
  ASSERT_TRUE(list->CellEditorWidget()->hasFocus());
  elsewhere->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(list->CellEditorWidget(), nullptr);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0], (QVariantList{0, kId, "ID_X"}));
}

// Three ends of an edit in turn: a redraw commits it, a discard drops it, and a redraw after its
// row was removed drops it as well. The signal count stays at 1 after the first.
TEST_F(ButtonsListTest, RedrawingCommitsTheEditUnlessItIsDiscardedOrItsRowIsGone) {
  QSignalSpy changed(list, &ButtonsListView::cellChanged);
  QTest::keyClicks(Open<QLineEdit>(2, kId), "ID_X");
  list->DrawRows(rows, images);
  EXPECT_EQ(list->CellEditorWidget(), nullptr);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0], (QVariantList{2, kId, "ID_X"}));

  QTest::keyClicks(Open<QLineEdit>(2, kId), "ID_Y");
  list->DiscardCellEdit();
  EXPECT_EQ(list->CellEditorWidget(), nullptr);
  EXPECT_EQ(changed.count(), 1);

  QTest::keyClicks(Open<QLineEdit>(2, kId), "ID_Z");
  // The row goes before the redraw, so a commit would name row 2 in a model that now ends at row
  // 1.
  rows.Remove(2);
  list->DrawRows(rows, images);
  EXPECT_EQ(list->CellEditorWidget(), nullptr);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(list->topLevelItemCount(), 2);
}

TEST_F(ButtonsListTest, ARightClickSelectsTheRowUnderItAndAsksForTheMenuAlsoBelowTheRows) {
  QSignalSpy selected(list, &ButtonsListView::rowSelected);
  QSignalSpy menu(list, &ButtonsListView::contextMenuRequested);
  Click(1, kId, Qt::RightButton);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected[0][0].toInt(), 1);
  ASSERT_EQ(menu.count(), 1);
  // The position is sent in screen coordinates, ready for placing a menu.
  EXPECT_EQ(menu[0][0].toPoint(), list->viewport()->mapToGlobal(CellRect(1, kId).center()));

  // Thirty pixels under the last row, still inside the list. The menu is asked for there too, but
  // with no row under the pointer the selection stays on row 1.
  const QPoint below(50, CellRect(2, kId).bottom() + 30);
  QTest::mouseClick(list->viewport(), Qt::RightButton, {}, below);
  EXPECT_EQ(menu.count(), 2);
  EXPECT_EQ(selected.count(), 1);
  EXPECT_TRUE(list->topLevelItem(1)->isSelected());
}

TEST_F(ButtonsListTest, APressMovedBeyondTheDragDistanceStartsADragAndOpensNoEditor) {
  QSignalSpy drags(list, &ButtonsListView::dragStarted);
  const QPoint start = CellRect(0, kId).center();
  const int distance = QApplication::startDragDistance();
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, start);
  // Exactly the drag distance is not enough; one pixel more starts the drag. Moving on must not
  // start a second one.
  QTest::mouseMove(list->viewport(), start + QPoint(distance, 0));
  EXPECT_EQ(drags.count(), 0);
  QTest::mouseMove(list->viewport(), start + QPoint(distance + 1, 0));
  QTest::mouseMove(list->viewport(), start + QPoint(distance + 9, 0));
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, start + QPoint(distance + 9, 0));
  ASSERT_EQ(drags.count(), 1);
  EXPECT_EQ(drags[0][0].toInt(), 0);
  // Row 0 was already selected, so without the drag this press and release would have opened the
  // editor.
  EXPECT_EQ(list->CellEditorWidget(), nullptr);
}

}  // namespace
}  // namespace morvane
