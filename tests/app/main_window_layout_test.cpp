/*
 * Checks the main window's size limits, how it shares out extra room, how its geometry survives to
 * the next run, and whether controls have names for a screen reader. Qt lays widgets out through
 * events, so tests wait for exposure or process events before they measure. Geometry travels
 * through the settings store, which one test copies to a second fixture and another fills with a
 * bad value. The accessibility test gathers nameless controls into a string that must be empty, so
 * a failure lists them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/about_dlg.h"
#include "app/dlg_chk_updates.h"
#include "app/dlg_help.h"
#include "app/dlg_lib_preview.h"
#include "app/dlg_new_toolbar.h"
#include "app/dlg_options.h"
#include "base/settings_keys.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

// A 1366 x 768 laptop screen less a desktop panel and the window's title bar.
constexpr QSize kSmallScreenRoom{1366, 768 - 48 - 32};

struct ShownWindow : WindowFixture {
  ShownWindow() {
    Window().OnInitDialog();
    Window().show();
    exposed = QTest::qWaitForWindowExposed(&Window());
  }
  QWidget& Child(const char* name) { return *Window().findChild<QWidget*>(name); }
  bool exposed = false;
};

TEST(MainWindowLayout, TheLeastSizeFitsASmallLaptopScreen) {
  ShownWindow shown;
  ASSERT_TRUE(shown.exposed);
  const QSize least = shown.Window().minimumSize();
  EXPECT_LE(least.width(), kSmallScreenRoom.width());
  // The room left is 768 - 48 - 32 = 688 pixels high.
  EXPECT_LE(least.height(), kSmallScreenRoom.height());
  // A window of fixed height would have a maximum equal to its minimum.
  EXPECT_GT(shown.Window().maximumHeight(), least.height()) << "it can grow";
}

TEST(MainWindowLayout, TheListsTakeTheRoomTheWindowGains) {
  ShownWindow shown;
  ASSERT_TRUE(shown.exposed);
  TestWindow& window = shown.Window();
  // Starting from the least size gives the lists no spare room beforehand; the events are
  // processed so that the first measurement sees the finished layout.
  window.resize(window.minimumSize());
  QApplication::processEvents();
  // The buttons list, the library list and the last group box, in the order the checks below index
  // them.
  QWidget* widgets[] = {&shown.Child("control1000"), &shown.Child("control1008"),
                        window.findChildren<QGroupBox*>().last()};
  std::vector<QSize> before;
  for (const QWidget* widget : widgets) before.push_back(widget->size());
  window.resize(window.size() + QSize(300, 200));
  QApplication::processEvents();

  // Of the 300 pixels gained in width, more than half must go to the buttons list and more than 30
  // to the library list. Of the 200 in height, both must get more than 150.
  EXPECT_GT(widgets[0]->width(), before[0].width() + 150) << "buttons list";
  EXPECT_GT(widgets[0]->height(), before[0].height() + 150) << "buttons list";
  EXPECT_GT(widgets[1]->width(), before[1].width() + 30) << "library list";
  EXPECT_GT(widgets[1]->height(), before[1].height() + 150) << "library list";
  EXPECT_EQ(widgets[2]->height(), before[2].height()) << "the output options keep their height";
}

TEST(MainWindowLayout, SizeAndPlaceAreKeptForTheNextRun) {
  WindowFixture first;
  // Queued before DoModal(), so it runs from the dialog's event loop; code after that call would
  // come too late to resize the window.
  QTimer::singleShot(0, &first.Window(), [&] {
    first.Window().setGeometry(40, 50, 900, 700);
    first.Window().accept();
  });
  first.Window().DoModal();
  ASSERT_FALSE(first.store.GetString(settings::kConfig, settings::kWindowGeometry, "").empty());

  WindowFixture next;
  // Must come before OnInitDialog(), where the next window takes up the kept geometry.
  next.store = first.store;
  next.Window().OnInitDialog();
  EXPECT_EQ(next.Window().geometry().size(), QSize(900, 700));
}

TEST(MainWindowLayout, WithoutAKeptSizeTheWindowStartsWithinTheScreen) {
  WindowFixture fixture;
  // A value that can't be restored has to count as none, so the window falls back to a size within
  // the screen.
  fixture.store.WriteString(settings::kConfig, settings::kWindowGeometry, "not a geometry");
  fixture.Window().OnInitDialog();
  const QSize size = fixture.Window().size();
  const QSize screen = fixture.Window().screen()->availableGeometry().size();
  EXPECT_LE(size.width(), screen.width());
  EXPECT_LE(size.height(), screen.height());
  EXPECT_GE(size.width(), fixture.Window().minimumSizeHint().width());
  EXPECT_GE(size.height(), fixture.Window().minimumSizeHint().height());
}

// What a screen reader reads for a control: its name or, where the platform takes a combo box's
// name for its value, the label it is the buddy of. A name needs a letter ("..." is none).
QString SpokenName(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  // Without an accessible interface the name is empty, and the caller lists the widget as unnamed.
  if (!accessible) return {};
  QString name = accessible->text(QAccessible::Name);
  for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
    // Puts each label's text after the name with a space between. An empty name gives a leading
    // space, which does no harm as the caller looks only for a letter.
    name += " " + label->text(QAccessible::Name);
  }
  return name;
}

// The controls the keyboard can reach that a screen reader would have nothing to say about.
std::string Unnamed(QWidget& window) {
  QStringList unnamed;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const bool control = widget->focusPolicy() != Qt::NoFocus ||
                         qobject_cast<QAbstractButton*>(widget);  // toolbar buttons take no focus
    // isHidden() is false for a child that merely waits for its parent to be shown, so the dialogs
    // below can be checked without showing them.
    if (!control || widget->isHidden() || widget->window() != &window ||
        qobject_cast<QAbstractScrollArea*>(widget->parentWidget())) {
      continue;  // hidden, in a window of its own (a popup), or a list's viewport
    }
    if (!SpokenName(*widget).contains(QRegularExpression("[A-Za-z]"))) {
      unnamed << QString("%1 %2 \"%3\"")
                     .arg(widget->metaObject()->className(), widget->objectName(),
                          SpokenName(*widget));
    }
  }
  return unnamed.join("; ").toStdString();
}

TEST(Accessibility, EveryControlOfEveryWindowHasAName) {
  WindowFixture fixture;
  SettingsStore& store = fixture.store;
  fixture.Window().OnInitDialog();
  fixture.Window().show();  // lays out the toolbar, whose buttons are made hidden until then
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.Window()));
  EXPECT_EQ(Unnamed(fixture.Window()), "") << "main window";
  CDlgNewToolbar newToolbar;
  EXPECT_EQ(Unnamed(newToolbar), "") << "New Toolbar";
  // Both addresses are given because a link without one is hidden, and hidden controls are
  // skipped.
  CAboutDlg about(nullptr, "https://home.example/", "https://forum.example/");
  EXPECT_EQ(Unnamed(about), "") << "About";
  CDlgHelp help;
  EXPECT_EQ(Unnamed(help), "") << "Help";
  CDlgOptions options(fixture.Window().GetEditor());
  EXPECT_EQ(Unnamed(options), "") << "Options";
  CDlgChkUpdates updates("http://127.0.0.1:9/", nullptr);
  EXPECT_EQ(Unnamed(updates), "") << "update check";
  CDlgLibPreview library(store);
  EXPECT_EQ(Unnamed(library), "") << "library";
}

}  // namespace
}  // namespace morvane::test
