/*
 * Tests the small Qt-based pieces apart from the main window: the file filter conversion, message
 * boxes, web address check, settings store and up-down control. Most tests run a table of inputs
 * and expected results. Those with a message box queue a zero timer before the blocking call; it
 * fires inside the box's own event loop, inspects the box and ends it, after which the call
 * returns its answer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/file_filter.h"
#include "app/link_label.h"
#include "app/qt_settings_store.h"
#include "app/qt_ui.h"
#include "app/up_down_control.h"

namespace morvane::test {
namespace {

TEST(FileDialogFilter, ConvertsEachDescriptionAndPattern) {
  const std::pair<std::string, QString> cases[] = {
      {"Resource File (*.rc)|*.rc|Bitmap Files (*.bmp)|*.bmp||",
       "Resource File (*.rc);;Bitmap Files (*.bmp)"},
      {"Header File (*.h)|*.h|All Files (*.*)|*.*||", "Header File (*.h);;All Files (*.*)"},
      {"Pictures|*.bmp;*.png||", "Pictures (*.bmp *.png)"},
      {"", ""},
  };
  for (const auto& [filter, expected] : cases)
    EXPECT_EQ(FileDialogFilter(filter), expected) << filter;
}

TEST(QtUi, EnterGivesTheDefaultAnswerOfTheQuestion) {
  for (const bool defaultAnswer : {true, false}) {
    QtUi ui;
    QMessageBox::StandardButton offered = QMessageBox::NoButton;
    // Has to be queued before the question is asked, since that call does not return until the box
    // is closed.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Without a box the recorded button stays NoButton, and the comparison after the call fails.
      if (!box) return;
      offered = box->standardButton(box->defaultButton());
      QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(ui.AskYesNo("Go?", MessageKind::Question, defaultAnswer), defaultAnswer);
    EXPECT_EQ(offered, defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
  }
}

TEST(LinkLabel, OpensOnlyWebAddresses) {
  const std::pair<QString, bool> cases[] = {
      {"https://morvane.selvik.example/", true},
      {"http://example.org/forum", true},
      {"HTTPS://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"C:\\Windows\\notepad.exe", false},
      {"", false},
  };
  for (const auto& [address, opens] : cases)
    EXPECT_EQ(IsWebAddress(address), opens) << address.toStdString();
}

TEST(QtSettingsStore, KeepsTypedValuesAcrossInstancesWithSectionsMatchedWithoutCase) {
  QTemporaryDir folder;
  const QString file = folder.filePath("settings.ini");
  {
    QtSettingsStore store(file);
    store.WriteString("config", "tempFolder", "/data/temp/");
    store.WriteInt("Config", "mrusize", 7);
    store.WriteString("config", "gone", "x");
    // Another spelling of the section still has to reach the value written under "config".
    store.Remove("CONFIG", "gone");
  }
  const QtSettingsStore store(file);
  EXPECT_EQ(store.GetString("Config", "tempFolder", ""), "/data/temp/");
  EXPECT_EQ(store.GetInt("config", "mrusize", 4), 7);
  EXPECT_EQ(store.GetString("config", "gone", "absent"), "absent");
  // A text that is no number gives the fallback, just like a missing value.
  EXPECT_EQ(store.GetInt("config", "tempFolder", 4), 4);
  EXPECT_EQ(store.GetInt("config", "version", 0), 0);
}

TEST(QtUi, MessageBoxesWithoutATitleOfTheirOwnSayMorvane) {
  struct Case {
    std::string title;
    QString shown;
  };
  const Case cases[] = {{"", "Morvane"}, {"Error", "Error"}};
  for (const Case& c : cases) {
    QtUi ui;
    QString shown;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      shown = box->windowTitle();
      // Closing the box lets the blocked call below return.
      box->close();
    });
    ui.Message(MessageKind::Warning, "text", c.title);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(UpDownControl, StepsWithinItsRangeAndShowsTheValueInItsBuddy) {
  QLabel buddy;
  UpDownControl upDown;
  upDown.SetBuddy(&buddy);
  upDown.SetRange(0, 10);
  // One step below the upper limit: the first click reaches 10 and the second must have no effect.
  upDown.SetValue(9);
  EXPECT_EQ(buddy.text(), "9");
  auto* up = upDown.findChild<QToolButton*>("up");
  up->click();
  up->click();
  EXPECT_EQ(upDown.Value(), 10);
  EXPECT_EQ(buddy.text(), "10");
  // Setting a value is limited too, so -3 becomes 0, and the buddy shows the limited value.
  upDown.SetValue(-3);
  EXPECT_EQ(buddy.text(), "0");
}

// Each way of ending the box gives its answer; Escape and the close box cancel, Enter takes the
// first choice.
TEST(QtUiThreeWay, EachButtonEscapeEnterAndTheCloseBoxGiveTheirAnswer) {
  using End = std::function<void(QMessageBox&)>;
  const auto click = [](const char* text) -> End {
    // The returned function keeps only the pointer, which stays valid because the texts passed in
    // are literals.
    return [text](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) button->click();
      }
    };
  };
  struct Case {
    const char* name;
    End end;
    ThreeWayAnswer answer;
  };
  const Case cases[] = {
      {"first", click("Generate"), ThreeWayAnswer::First},
      {"second", click("Discard"), ThreeWayAnswer::Second},
      {"cancel", click("Cancel"), ThreeWayAnswer::Cancel},
      {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
       ThreeWayAnswer::Cancel},
      {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
       ThreeWayAnswer::First},
      {"close box", [](QMessageBox& box) { box.close(); }, ThreeWayAnswer::Cancel},
  };
  for (const Case& c : cases) {
    QtUi ui;
    QString shownText;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      // Read while the box is open; the pointer is of no use once the call has returned.
      shownText = box->text();
      c.end(*box);
    });
    // The labels must match those in the table, since the buttons are found by their text.
    EXPECT_EQ(ui.AskThreeWay("Go on?", "Generate", "Discard", "Cancel"), c.answer) << c.name;
    EXPECT_EQ(shownText, "Go on?") << c.name;
  }
}

}  // namespace
}  // namespace morvane::test
