/*
 * Drives a shown CDlgNewToolbar with simulated keys, clicks and clipboard pastes, then checks the
 * field texts, the tool tip balloons and the values it hands over. The fixture shows and activates
 * the dialog before the test body runs, and the tests assert `active` before they touch it,
 * because focus depends on an active window. Two parameterised suites build on that fixture: one
 * types input the fields refuse, the other input that OK accepts. Qt has one tool tip for the
 * whole application, so the fixture also hides it after each test.
 */
#include "app/dlg_new_toolbar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <ostream>

namespace morvane {

// EXPECT_EQ on whole values needs this. It compares field by field, so a field added to
// NewToolbarValues must be added here too, or the tests won't notice when it differs.
bool operator==(const NewToolbarValues& a, const NewToolbarValues& b) {
  return a.identifier == b.identifier && a.bitmapIdentifier == b.bitmapIdentifier &&
         a.width == b.width && a.height == b.height && a.dialect == b.dialect;
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so a
// mismatch prints readable fields instead of raw bytes. It stands outside the unnamed namespace
// for that lookup.
void PrintTo(const NewToolbarValues& v, std::ostream* out) {
  *out << "{\"" << v.identifier << "\", \"" << v.bitmapIdentifier << "\", " << v.width << ", "
       << v.height << ", " << v.dialect << "}";
}

namespace {

// Object names looked up with findChild. They must match the names set in the dialog: a mismatch
// gives a null pointer, which the helpers below pass on or dereference unchecked.
constexpr char kId[] = "toolbarIdEdit";
constexpr char kRx[] = "buttonWidthEdit";
constexpr char kRy[] = "buttonHeightEdit";
constexpr char kOK[] = "okButton";
constexpr char kCancel[] = "cancelButton";

// Parts of the balloon's text. They are matched with contains(), so a heading or markup around
// them doesn't matter.
constexpr char kSpecialCharacters[] = "Only letters, digits and _ are allowed";
constexpr char kLeadingDigit[] = "The first character must be a letter or _";
constexpr char kTooLong[] = "At most 64 characters are allowed";
constexpr char kOnlyNumbers[] = "Only numbers [1-99]";

// Qt's tool tip widget has no public class, so it is found among the top-level windows by its
// class name. Hidden ones are skipped, and null means no balloon is on screen.
QWidget* ToolTipWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("QTipLabel") && window->isVisible()) return window;
  }
  return nullptr;
}

// The dialog shown and active, as the person sees it; no balloon left behind for the next test.
class NewToolbarDialogTest : public ::testing::Test {
 protected:
  NewToolbarDialogTest() {
    dialog.show();
    dialog.activateWindow();
    // The outcome is kept for the test body to assert, because GoogleTest's ASSERT macros return
    // from the function and can't be used in a constructor.
    active = QTest::qWaitForWindowActive(&dialog);
  }
  void TearDown() override {
    QToolTip::hideText();
    // hideText() may close the tip only after a short delay, so this waits until it is really
    // gone.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  }

  QLineEdit* Field(const char* name) { return dialog.findChild<QLineEdit*>(name); }
  QComboBox* Dialect() { return dialog.findChild<QComboBox*>("dialectCombo"); }
  // Keys go to the end of what the field already holds, nothing is cleared first. A "\b" in the
  // string is sent as Backspace.
  void Type(const char* field, const QString& keys) { QTest::keyClicks(Field(field), keys); }
  void Click(const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
  }
  // The balloon's text when one is shown under the field, empty otherwise.
  QString BalloonUnder(const char* field) {
    const QWidget* tip = ToolTipWindow();
    if (!tip) return {};
    const QLineEdit* edit = Field(field);
    // The tip counts as under the field when its top left corner is at or below the field's bottom
    // edge and within the field's width. With a field at (100, 50), 80 wide and 20 high,
    // bottomLeft is (100, 70): a tip at (102, 74) counts, one at (180, 74) does not.
    const QPoint bottomLeft = edit->mapToGlobal(QPoint(0, edit->height()));
    const bool under = tip->y() >= bottomLeft.y() && tip->x() >= bottomLeft.x() &&
                       tip->x() < bottomLeft.x() + edit->width();
    return under ? QToolTip::text() : QString();
  }

  // GoogleTest builds a new fixture for each test, so each one starts with an untouched dialog.
  CDlgNewToolbar dialog;
  bool active = false;
};

TEST_F(NewToolbarDialogTest, OpensWithSixteenBySixteenAndTheCurrentDialect) {
  ASSERT_TRUE(active);
  EXPECT_EQ(dialog.windowTitle(), "New Toolbar");
  EXPECT_EQ(Field(kId)->text(), "");
  EXPECT_EQ(Field(kRx)->text(), "16");
  EXPECT_EQ(Field(kRy)->text(), "16");
  ASSERT_EQ(Dialect()->count(), 2);
  EXPECT_EQ(Dialect()->itemText(0), "VC 20XX");
  EXPECT_EQ(Dialect()->itemText(1), "VC6");
  EXPECT_EQ(Dialect()->currentIndex(), 0);
  EXPECT_TRUE(Field(kId)->hasFocus());
  // Before OK, Values() equals a default-constructed NewToolbarValues. The tests for a refused OK
  // and for Cancel compare against the same baseline.
  EXPECT_EQ(dialog.Values(), NewToolbarValues{});
}

constexpr char kSixtyFourCharacters[] =
    "IDR_TOOLBAR_WITH_A_VERY_LONG_NAME_THAT_IS_STILL_A_VALID_SYMBOL_1";
// The same text with one more character, so only the last key goes over the limit.
constexpr char kSixtyFiveCharacters[] =
    "IDR_TOOLBAR_WITH_A_VERY_LONG_NAME_THAT_IS_STILL_A_VALID_SYMBOL_12";
// 64 characters plus the terminating null make 65. The check keeps the limit case exact if someone
// edits the text.
static_assert(sizeof(kSixtyFourCharacters) == 65);

// One refused input: the keys typed into the field, the text that must remain, and the message the
// balloon must show.
struct RefusedCase {
  const char* name;
  const char* field;
  const char* keys;
  const char* kept;
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

// Joins the dialog fixture with a parameter, so each case gets its own dialog.
class RefusedKeystrokes : public NewToolbarDialogTest,
                          public ::testing::WithParamInterface<RefusedCase> {};

// The refused key is the last one typed; what came before it stays.
TEST_P(RefusedKeystrokes, LeaveTheFieldAndShowTheBalloon) {
  const RefusedCase& c = GetParam();
  ASSERT_TRUE(active);
  Type(c.field, c.keys);
  EXPECT_EQ(Field(c.field)->text(), c.kept);
  const QString balloon = BalloonUnder(c.field);
  EXPECT_TRUE(balloon.contains("Data Format")) << balloon.toStdString();
  EXPECT_TRUE(balloon.contains(c.message)) << balloon.toStdString();
}

// Both size fields start at "16". In the first case "5" would make "165" and is refused, so "16"
// stays. In the second, Backspace leaves "1" and the "x" is refused. The case names become test
// names, where GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedKeystrokes,
    ::testing::Values(RefusedCase{"ThirdDigitOfRx", kRx, "5", "16", kOnlyNumbers},
                      RefusedCase{"LetterInRy", kRy, "\bx", "1", kOnlyNumbers},
                      RefusedCase{"Hyphen", kId, "AB-", "AB", kSpecialCharacters},
                      RefusedCase{"LeadingDigit", kId, "2", "", kLeadingDigit},
                      RefusedCase{"SixtyFifthCharacter", kId, kSixtyFiveCharacters,
                                  kSixtyFourCharacters, kTooLong}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewToolbarDialogTest, BalloonStaysUntilAnAcceptedKeystroke) {
  ASSERT_TRUE(active);
  Type(kRx, "7");
  // Half a second passes with events running, to show that the balloon doesn't vanish by itself.
  // The Backspace after it is accepted, turns "16" into "1" and takes the balloon away.
  QTest::qWait(500);
  EXPECT_TRUE(BalloonUnder(kRx).contains(kOnlyNumbers));
  Type(kRx, "\b");
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  EXPECT_EQ(Field(kRx)->text(), "1");
}

TEST_F(NewToolbarDialogTest, BalloonHidesWhenTheFieldLosesFocus) {
  ASSERT_TRUE(active);
  Type(kId, "#");
  ASSERT_TRUE(BalloonUnder(kId).contains(kSpecialCharacters));
  QTest::keyClick(Field(kId), Qt::Key_Tab);
  EXPECT_TRUE(Field(kRx)->hasFocus());
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

TEST_F(NewToolbarDialogTest, PasteIsFilteredLikeTyping) {
  ASSERT_TRUE(active);
  QApplication::clipboard()->setText("IDR-MAIN");
  QTest::keySequence(Field(kId), QKeySequence::Paste);
  // The paste is refused as a whole: the field stays empty and doesn't keep the letters around the
  // hyphen.
  EXPECT_EQ(Field(kId)->text(), "");
  EXPECT_TRUE(BalloonUnder(kId).contains(kSpecialCharacters));
  QApplication::clipboard()->setText("IDR_MAIN");
  QTest::keySequence(Field(kId), QKeySequence::Paste);
  EXPECT_EQ(Field(kId)->text(), "IDR_MAIN");
}

// One accepted input and the values expected from it. The identifier is typed into an empty field.
struct ConfirmedCase {
  const char* name;
  const char* id;
  const char* rx;  // typed after clearing the field
  const char* ry;  // typed after the initial 16
  int dialectDowns;
  NewToolbarValues values;
};

void PrintTo(const ConfirmedCase& c, std::ostream* out) {
  *out << c.name;
}

class ConfirmedDialog : public NewToolbarDialogTest,
                        public ::testing::WithParamInterface<ConfirmedCase> {};

TEST_P(ConfirmedDialog, HandsOverWhatWasTyped) {
  const ConfirmedCase& c = GetParam();
  ASSERT_TRUE(active);
  Type(kId, c.id);
  // Two Backspaces remove the initial "16", so an empty rx leaves the width field empty.
  Type(kRx, QString("\b\b") + c.rx);
  Type(kRy, c.ry);
  // A Down key on the last entry changes nothing: with two entries, two presses still end at index
  // 1, which LastDialectKept checks.
  for (int i = 0; i < c.dialectDowns; ++i) QTest::keyClick(Dialect(), Qt::Key_Down);
  Click(kOK);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Values(), c.values);
}

// In "Typed" the height goes from "16" by Backspace to "1" and then to "10". "EmptySizes" empties
// both size fields, and OK still accepts and hands over 0 for each. The bitmap identifier is
// expected to equal the typed identifier in each case.
INSTANTIATE_TEST_SUITE_P(
    Fields, ConfirmedDialog,
    ::testing::Values(ConfirmedCase{"Typed",
                                    "IDR_MAINFRAME",
                                    "24",
                                    "\b0",
                                    0,
                                    {"IDR_MAINFRAME", "IDR_MAINFRAME", 24, 10, 0}},
                      ConfirmedCase{"OlderDialect", "T", "8", "", 1, {"T", "T", 8, 16, 1}},
                      ConfirmedCase{"LastDialectKept", "T", "8", "", 2, {"T", "T", 8, 16, 1}},
                      ConfirmedCase{"EmptySizes", "T", "", "\b\b", 0, {"T", "T", 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewToolbarDialogTest, OkWithoutAnIdentifierSaysWhatIsAllowedAndStaysOpen) {
  ASSERT_TRUE(active);
  // Moves the focus off the identifier field, so the hasFocus check below proves that the refused
  // OK brought it back.
  QTest::keyClick(Field(kRx), Qt::Key_Tab);
  Click(kOK);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Values(), NewToolbarValues{});
  EXPECT_TRUE(Field(kId)->hasFocus());
  EXPECT_TRUE(BalloonUnder(kId).contains("Type an identifier: 1 to 64 letters, digits and _"));
  // The refusal must not leave the dialog stuck: one valid letter is enough for the next OK.
  Type(kId, "T");
  Click(kOK);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(NewToolbarDialogTest, EnterInAFieldConfirms) {
  ASSERT_TRUE(active);
  Type(kId, "IDR_TOOLS");
  QTest::keyClick(Field(kId), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Values().identifier, "IDR_TOOLS");
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(NewToolbarDialogTest, CancelHandsOverNothing) {
  ASSERT_TRUE(active);
  Type(kId, "IDR_MAIN");
  // Changes the dialect as well as the identifier, so the last check shows that neither reaches
  // Values() after Cancel.
  QTest::keyClick(Dialect(), Qt::Key_Down);
  Click(kCancel);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.Values(), NewToolbarValues{});
}

}  // namespace
}  // namespace morvane
