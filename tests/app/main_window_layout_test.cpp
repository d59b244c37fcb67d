/*
 * Checks how the main window is sized, and then how the controls of the program's windows are
 * named. The layout tests resize a window that is on the screen, or carry its stored geometry from
 * one fixture to the next. The naming tests build the windows side by side in one struct and walk
 * their child widgets: one asks what a screen reader would say, the other looks up a table of
 * object names. Both collect failures and go on, so one run lists all the controls that need
 * attention.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <map>
#include <memory>
#include <string>

#include "app/about_dlg.h"
#include "app/dlg_chk_updates.h"
#include "app/dlg_help.h"
#include "app/dlg_new_toolbar.h"
#include "app/dlg_options.h"
#include "app/library_window.h"
#include "base/settings_keys.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

// A 1366 x 768 laptop screen less a desktop panel and the window's title bar.
constexpr QSize kSmallScreenRoom{1366, 768 - 48 - 32};

// Waits for the window to be exposed, not active: these tests measure sizes and send no keys, so
// focus does not matter.
struct ShownWindow : WindowFixture {
  ShownWindow() {
    Window().OnInitDialog();
    Window().show();
    exposed = QTest::qWaitForWindowExposed(&Window());
  }
  // Dereferences the search result unchecked, so the name must belong to an existing child.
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
  // A window of fixed size has equal least and greatest heights, so this fails if the window can
  // no longer be made taller.
  EXPECT_GT(shown.Window().maximumHeight(), least.height()) << "it can grow";
}

TEST(MainWindowLayout, TheListsTakeTheRoomTheWindowGains) {
  ShownWindow shown;
  ASSERT_TRUE(shown.exposed);
  TestWindow& window = shown.Window();
  // Starting from the least size makes the gain below exactly 300 by 200 pixels. Events are
  // processed after each resize so that the layout has run before sizes are read.
  window.resize(window.minimumSize());
  QApplication::processEvents();
  // The output options are found as the last group box in findChildren order; a box added after
  // them would be measured in their place.
  QWidget* widgets[] = {&shown.Child("buttonsList"), &shown.Child("libraryList"),
                        window.findChildren<QGroupBox*>().last()};
  std::vector<QSize> before;
  for (const QWidget* widget : widgets) before.push_back(widget->size());
  window.resize(window.size() + QSize(300, 200));
  QApplication::processEvents();

  // The limits are lower bounds on each list's share of the gain. Of 300 pixels in width the
  // buttons list must take more than 150 and the library list more than 30; of 200 in height each
  // must take more than 150, while the output options take none.
  EXPECT_GT(widgets[0]->width(), before[0].width() + 150) << "buttons list";
  EXPECT_GT(widgets[0]->height(), before[0].height() + 150) << "buttons list";
  EXPECT_GT(widgets[1]->width(), before[1].width() + 30) << "library list";
  EXPECT_GT(widgets[1]->height(), before[1].height() + 150) << "library list";
  EXPECT_EQ(widgets[2]->height(), before[2].height()) << "the output options keep their height";
}

TEST(MainWindowLayout, SizeAndPlaceAreKeptForTheNextRun) {
  WindowFixture first;
  // Queued before DoModal because that call returns only once the window has ended. The timer
  // fires when the event loop runs, sets a known geometry and accepts the window, which is what
  // leaves the geometry in the store.
  QTimer::singleShot(0, &first.Window(), [&] {
    first.Window().setGeometry(40, 50, 900, 700);
    first.Window().accept();
  });
  first.Window().DoModal();
  ASSERT_FALSE(first.store.GetString(settings::kConfig, settings::kWindowGeometry, "").empty());

  WindowFixture next;
  // The second window gets the first one's settings before OnInitDialog, since the size is
  // expected to be restored by the time that call returns.
  next.store = first.store;
  next.Window().OnInitDialog();
  EXPECT_EQ(next.Window().geometry().size(), QSize(900, 700));
}

TEST(MainWindowLayout, WithoutAKeptSizeTheWindowStartsWithinTheScreen) {
  WindowFixture fixture;
  // A value that is present but unreadable must not leave the window with a useless size: it has
  // to end up between its minimum size hint and the room on the screen.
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
  // A widget without an accessible interface has an empty name, which Unnamed then reports.
  if (!accessible) return {};
  QString name = accessible->text(QAccessible::Name);
  // Label names are added to the control's own, not put in its place. A combo box that gives "16"
  // as its name and has the label "Width" yields "16 Width", which contains a letter and so counts
  // as named.
  for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
    name += " " + label->text(QAccessible::Name);
  }
  return name;
}

// What the person sees a control as: the name it was given, else the text it shows.
QString ShownName(QWidget& widget) {
  // Label names are not appended here as in SpokenName, because the result is compared with the
  // expected text as a whole.
  if (!widget.accessibleName().isEmpty()) return widget.accessibleName();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The controls the keyboard can reach that a screen reader would have nothing to say about.
std::string Unnamed(QWidget& window) {
  QStringList unnamed;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const bool control = widget->focusPolicy() != Qt::NoFocus ||
                         qobject_cast<QAbstractButton*>(widget);  // toolbar buttons take no focus
    // isHidden() is not the same as !isVisible(). A child of a window that was never shown is
    // invisible without being hidden, so the controls of the windows made here but not shown are
    // still checked.
    if (!control || widget->isHidden() || widget->window() != &window ||
        qobject_cast<QAbstractScrollArea*>(widget->parentWidget())) {
      continue;  // hidden, in a window of its own (a popup), or a list's viewport
    }
    // One letter anywhere is enough. A button that says only "..." fails and is listed with its
    // class, its object name and the text that would be spoken.
    if (!SpokenName(*widget).contains(QRegularExpression("[A-Za-z]"))) {
      unnamed << QString("%1 %2 \"%3\"")
                     .arg(widget->metaObject()->className(), widget->objectName(),
                          SpokenName(*widget));
    }
  }
  // An empty string means that nothing was found, so the test compares with "" and a failure
  // prints the list of controls itself.
  return unnamed.join("; ").toStdString();
}

// Every window of the program, made as the program makes it; the main window holds the library
// window, made hidden at start-up.
struct EveryWindow {
  EveryWindow() {
    fixture.Window().OnInitDialog();
    fixture.Window().show();  // lays out the toolbar, whose buttons are made hidden until then
    exposed = QTest::qWaitForWindowExposed(&fixture.Window());
    // Made here and not as a plain member because it takes the main window's editor, and
    // OnInitDialog is to have run on that window first.
    options = std::make_unique<CDlgOptions>(fixture.Window().GetEditor());
  }
  // Each window by what the tests call it.
  std::map<std::string, QWidget*> ByName() {
    // The pointers lead to this object's own members, so the map must not outlive it.
    return {{"main window", &fixture.Window()},
            {"New Toolbar", &newToolbar},
            {"About", &about},
            {"Help", &help},
            {"Options", options.get()},
            {"update check", &updates},
            {"library", &library}};
  }

  // Declared first so that it is built before, and destroyed after, the members that use it: the
  // library window takes its store and the options dialog its editor.
  WindowFixture fixture;
  bool exposed = false;
  CDlgNewToolbar newToolbar;
  CAboutDlg about{nullptr, "https://home.example/", "https://forum.example/"};
  CDlgHelp help;
  std::unique_ptr<CDlgOptions> options;
  CDlgChkUpdates updates{"http://127.0.0.1:9/", nullptr};
  LibraryWindow library{fixture.store};
};

TEST(Accessibility, EveryControlOfEveryWindowHasAName) {
  EveryWindow every;
  ASSERT_TRUE(every.exposed);
  for (const auto& [name, window] : every.ByName()) EXPECT_EQ(Unnamed(*window), "") << name;
}

// Tests and tools find a control by a name after what the person sees, one control a name in its
// window; the library window's controls are looked for in the main window that holds it, where a
// name the two share would be ambiguous. A case without a shown name is a control whose text
// changes (a status, a value).
TEST(ControlNames, EachControlIsFoundByWhatThePersonSeesItAs) {
  struct Case {
    const char* window;
    const char* name;
    const char* shown;
  };
  // Texts are compared whole, so the leading spaces in two of the Options entries count. The same
  // object name may appear under different windows, as okButton does, because each window is
  // searched by itself. For an entry with nullptr the test checks only that exactly one such
  // control exists.
  const Case cases[] = {
      {"main window", "mainToolbar", nullptr},
      {"main window", "toolbarPreview", "Toolbar preview"},
      {"main window", "refreshButton", "Refresh"},
      {"main window", "buttonsList", "Buttons"},
      {"main window", "moveToTopButton", "Move to the top"},
      {"main window", "moveUpButton", "Move up"},
      {"main window", "moveDownButton", "Move down"},
      {"main window", "moveToBottomButton", "Move to the bottom"},
      {"main window", "toolbarIdCombo", "Toolbar ID"},
      {"main window", "buttonWidthEdit", "Button width"},
      {"main window", "buttonHeightEdit", "Button height"},
      {"main window", "scanButton", "Scan"},
      {"main window", "useCornerCheck", "Use top left corner"},
      {"main window", "useColorCheck", "Use this color"},
      {"main window", "importBackgroundButton", "Background color of imported pictures"},
      {"main window", "bitmapBackgroundButton", "Background color of the bitmap"},
      {"main window", "colorDepthCombo", "Color Depth"},
      {"main window", "bitmapPreview", "Bitmap preview"},
      {"main window", "saveBitmapButton", "Save"},
      {"main window", "bitmapFileEdit", "Bitmap file name"},
      {"main window", "chooseBitmapFileButton", "Choose the bitmap file"},
      {"main window", "trueColorCheck", "Generate true color bitmap"},
      {"main window", "chooseTrueColorFileButton", "Choose the true color bitmap file"},
      {"main window", "hotCheck", "Generate hot bitmap"},
      {"main window", "chooseHotFileButton", "Choose the hot bitmap file"},
      {"main window", "grayedCheck", "Generate grayed bitmap"},
      {"main window", "chooseGrayedFileButton", "Choose the grayed bitmap file"},
      {"main window", "contrastLabel", "75"},
      {"main window", "contrastUpDown", nullptr},
      {"main window", "generateButton", "Generate"},
      {"main window", "libraryWindowButton", "Test"},
      {"main window", "refreshLibraryButton", "refresh library"},
      {"main window", "libraryFilter", "Filter the library by name"},
      {"main window", "libraryList", "Image library"},
      {"main window", "libraryStatus", nullptr},
      {"main window", "libraryWindowFolder", nullptr},
      {"main window", "libraryWindowFilter", "Filter by name"},
      {"main window", "libraryWindowList", nullptr},
      {"main window", "libraryWindowStatus", nullptr},
      {"main window", "iconSizeCombo", nullptr},
      {"main window", "actualSizeCheck", "actual icon size"},
      {"main window", "libraryWindowRefreshButton", "Refresh"},
      {"main window", "filterBySizeCheck", "filter by size"},
      {"main window", "reportViewCheck", "report view"},
      {"main window", "libraryWindowCloseButton", "Close"},
      {"Options", "tempFolderEdit", "Temp folder"},
      {"Options", "chooseTempFolderButton", "Select temp folder"},
      {"Options", "libraryFolderEdit", "Image library"},
      {"Options", "chooseLibraryFolderButton", "Select image library folder"},
      {"Options", "replaceOriginalCheck", " Replace original project files"},
      {"Options", "recentSizeLabel", nullptr},
      {"Options", "recentSizeUpDown", nullptr},
      {"Options", "autoResizeCheck", " Auto-resize image when importing"},
      {"Options", "idFilesList", "additional files to parse for IDs"},
      {"Options", "addIdFileButton", "ADD"},
      {"Options", "deleteIdFileButton", "DEL"},
      {"Options", "cancelButton", "Cancel"},
      {"Options", "applyButton", "Apply"},
      {"New Toolbar", "toolbarIdLabel", "Toolbar ID"},
      {"New Toolbar", "toolbarIdEdit", "Toolbar ID"},
      {"New Toolbar", "buttonWidthEdit", "Button width (rx)"},
      {"New Toolbar", "buttonHeightEdit", "Button height (ry)"},
      {"New Toolbar", "dialectCombo", "Script dialect"},
      {"New Toolbar", "okButton", "OK"},
      {"New Toolbar", "cancelButton", "Cancel"},
      {"Help", "shortcutsText", "Keyboard shortcuts"},
      {"Help", "closeButton", "Close"},
      {"About", "homePageLink", "Home page"},
      {"About", "supportForumLink", "Support Forum"},
      {"About", "okButton", "OK"},
      {"update check", "statusLabel", nullptr},
      {"update check", "updateLink", nullptr},
      {"update check", "exitButton", "Exit"},
  };
  EveryWindow every;
  ASSERT_TRUE(every.exposed);
  std::map<std::string, QWidget*> windows = every.ByName();
  for (const Case& c : cases) {
    // The search goes down through all descendants, which is how controls of the library window
    // are found from the main window. A window name that ByName does not list makes at() throw.
    const QList<QWidget*> found = windows.at(c.window)->findChildren<QWidget*>(c.name);
    EXPECT_EQ(found.size(), 1) << c.window << ": " << c.name;
    // The size check above does not end the test, so this guard keeps first() from being called on
    // an empty list and lets the remaining cases run.
    if (found.size() == 1 && c.shown) {
      EXPECT_EQ(ShownName(*found.first()).toStdString(), c.shown) << c.window << ": " << c.name;
    }
  }
}

}  // namespace
}  // namespace morvane::test
