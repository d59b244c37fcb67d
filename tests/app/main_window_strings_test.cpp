/*
 * Checks that the strings of a scanned script reach the Prompt and Tooltip columns, and that an
 * edit of one spreads to the rows sharing its command. The fixture scans the script while it is
 * constructed, so a test begins with a filled list, types into cells and reads the cells back.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "app/buttons_list_view.h"
#include "scanned_window.h"

namespace morvane::test {
namespace {

constexpr int kPrompt = 3;
constexpr int kTooltip = 4;

// A window showing a scanned toolbar K, separator, K, L whose script gives K a prompt and a
// tooltip and L a prompt alone.
struct StringsWindow : ScannedWindow {
  // The \n inside a string parts prompt from tooltip: "Keep it\nKeep" gives "Keep it" and "Keep",
  // while "Leave it" has no second part and leaves the tooltip empty.
  StringsWindow()
      : ScannedWindow(
            "BEGIN\r\n BUTTON ID_K\r\n SEPARATOR\r\n BUTTON ID_K\r\n BUTTON ID_L\r\nEND\r\n"
            "STRINGTABLE\r\nBEGIN\r\n ID_K \"Keep it\\nKeep\"\r\n ID_L \"Leave it\"\r\nEND\r\n") {}

  // Hides the base's List, whose QTreeWidget type lacks CellEditorWidget.
  ButtonsListView& List() { return *Window().findChild<ButtonsListView*>("buttonsList"); }
  QString Cell(int row, int column) { return List().topLevelItem(row)->text(column); }
  // Types into a cell's editor as a person does: scroll to it, select its row, click it.
  void Type(int row, int column, const QString& text) {
    ButtonsListView& list = List();
    const QModelIndex index = list.model()->index(row, column);
    list.scrollTo(index);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
    // The first click opens the editor if the row was already selected; otherwise it just selected
    // the row and a second click is needed.
    if (!list.CellEditorWidget()) {
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
    }
    auto* edit = qobject_cast<QLineEdit*>(list.CellEditorWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
};

TEST(MainWindowStrings, TheListShowsEachButtonsPromptAndTooltip) {
  StringsWindow fixture;
  ASSERT_EQ(fixture.List().topLevelItemCount(), 4);
  EXPECT_EQ(fixture.List().headerItem()->text(kPrompt), "Prompt");
  EXPECT_EQ(fixture.List().headerItem()->text(kTooltip), "Tooltip");
  const QString expected[4][2] = {
      {"Keep it", "Keep"}, {"", ""}, {"Keep it", "Keep"}, {"Leave it", ""}};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(fixture.Cell(row, kPrompt), expected[row][0]) << row;
    EXPECT_EQ(fixture.Cell(row, kTooltip), expected[row][1]) << row;
  }
}

TEST(MainWindowStrings, AnEditedStringShowsInEveryButtonOfItsCommand) {
  StringsWindow fixture;
  ASSERT_TRUE(fixture.exposed);
  fixture.Type(0, kTooltip, "Hold");
  EXPECT_EQ(fixture.Cell(2, kTooltip), "Hold");
  EXPECT_EQ(fixture.Cell(2, kPrompt), "Keep it");
  // The separator's cell does open an editor, but the text typed there must not stay.
  fixture.Type(1, kPrompt, "Gap");
  EXPECT_EQ(fixture.Cell(1, kPrompt), "") << "a separator has none";
}

}  // namespace
}  // namespace morvane::test
