/*
 * Drives a LibraryWindow over temporary folders with real picture files and checks its items,
 * status, folder label and position. LibraryFixture stores the folder setting first and builds the
 * window on first use, so a test can prepare files and settings before that. Showing the window
 * for the first time starts a fill in the background, and a test has to wait with Filled() before
 * it reads the items. Items() is the full model, while ShownNames() reads what the icon view shows
 * through the filter. DockedFixture adds a main window for the docking test.
 */
#include "app/library_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <filesystem>

#include "app/library_browser_view.h"
#include "app/qt_list_drag.h"
#include "app/window_docking.h"
#include "base/paths.h"
#include "base/settings_keys.h"
#include "picture_fixture.h"
#include "temp_dir.h"

namespace morvane::test {
namespace {

using Rows = std::vector<std::pair<QString, QString>>;  // name, size

// The name may include a subfolder, as in "icons/open.bmp"; the tests create that folder
// beforehand. The picture is one plain colour, since only its name and size matter here.
void SavePictureOfSize(const TempDir& folder, const std::string& name, int width, int height) {
  imagekit::Picture picture(width, height, 24);
  picture.Fill(kGreen);
  SavePicture(picture, folder.File(name));
}

// A library window over a library folder of the test's own, named without trailing separator.
struct LibraryFixture {
  LibraryFixture() {
    // Written before Window() can build the window, so the window finds the setting in place.
    store.WriteString(settings::kConfig, settings::kLibraryFolder, library.Path().string());
  }

  // Builds the window on the first call and returns the same one afterwards. Anything that must be
  // in the store or folder earlier has to be set up before this call.
  LibraryWindow& Window() {
    if (!window) window = std::make_unique<LibraryWindow>(store);
    return *window;
  }
  const QStandardItemModel& Items() { return Window().List().Items(); }
  // Fills run on a thread of their own: true once the one under way has shown its items.
  bool Filled() {
    return QTest::qWaitFor([&] { return !Window().IsFilling(); }, 10000);
  }
  void ShowFilled() {
    Window().show();
    // ASSERT only leaves this helper: after a timeout the calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(Filled());
  }
  // The rows in the order shown.
  Rows ShownRows() {
    Rows rows;
    // Reads the unfiltered model, so rows hidden by the name filter are included.
    for (int row = 0; row < Items().rowCount(); ++row) {
      rows.emplace_back(Items().item(row, 0)->text(), Items().item(row, 1)->text());
    }
    return rows;
  }
  // The names the icon view shows, through the filter, in order.
  std::vector<QString> ShownNames() {
    const QAbstractItemModel& shown = *Window().List().IconView().model();
    std::vector<QString> names;
    for (int row = 0; row < shown.rowCount(); ++row)
      names.push_back(shown.index(row, 0).data().toString());
    return names;
  }
  void Activate(const QString& name) {
    QListView& view = Window().List().IconView();
    for (int row = 0; row < view.model()->rowCount(); ++row) {
      const QModelIndex index = view.model()->index(row, 0);
      if (index.data().toString() == name) {
        // The view takes a double click only after a press of its own on the item.
        const QPoint centre = view.visualRect(index).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
        return;
      }
    }
    // Reached only when no row has the name. The failure is recorded, but the test goes on.
    ADD_FAILURE() << name.toStdString() << " is not shown";
  }
  QString Status() { return Find<QLabel>("libraryWindowStatus").text(); }
  // For checks that don't depend on the order shown. QString sorts by character code, so capitals
  // come before small letters.
  std::vector<QString> SortedNames() {
    std::vector<QString> names;
    for (const auto& row : ShownRows()) names.push_back(row.first);
    std::sort(names.begin(), names.end());
    return names;
  }
  template <typename Control>
  Control& Find(const QString& name) {
    // Dereferences the result unchecked, so the name and the control type must both match a child
    // of the window.
    return *Window().findChild<Control*>(name);
  }

  // Members are destroyed in reverse order: the window goes first, while the store it was built
  // with and the folder still exist.
  TempDir library;
  MemorySettingsStore store;
  std::unique_ptr<LibraryWindow> window;
};

TEST(LibraryWindow, ReadsTheFolderWhenFirstShownAndAgainOnlyOnRefresh) {
  LibraryFixture fixture;
  SavePictureOfSize(fixture.library, "a.bmp", 16, 16);
  LibraryWindow& window = fixture.Window();
  // Saved after the window was built. That it is listed later proves the folder is read on
  // showing, not on construction.
  SavePictureOfSize(fixture.library, "b.bmp", 32, 32);
  EXPECT_EQ(fixture.Items().rowCount(), 0);
  EXPECT_EQ(window.Folder(), fixture.library.Folder());
  window.show();
  EXPECT_TRUE(window.IsFilling());
  EXPECT_EQ(fixture.Items().rowCount(), 0) << "the pictures are read in the background";
  ASSERT_TRUE(fixture.Filled());
  EXPECT_EQ(fixture.SortedNames(), (std::vector<QString>{"a.bmp", "b.bmp"}));
  QTest::mouseClick(&fixture.Find<QPushButton>("libraryWindowCloseButton"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  // Saved while the window is closed. Showing the window again must not list it; only the Refresh
  // button brings it in.
  SavePictureOfSize(fixture.library, "c.bmp", 32, 32);
  window.show();
  EXPECT_FALSE(window.IsFilling());
  EXPECT_EQ(fixture.SortedNames(), (std::vector<QString>{"a.bmp", "b.bmp"}));
  QTest::mouseClick(&fixture.Find<QPushButton>("libraryWindowRefreshButton"), Qt::LeftButton);
  ASSERT_TRUE(fixture.Filled());
  EXPECT_EQ(fixture.SortedNames(), (std::vector<QString>{"a.bmp", "b.bmp", "c.bmp"}));
}

TEST(LibraryWindow, DefaultFolderIsImgLibBesideTheProgram) {
  // The store holds no library folder, so the window has to fall back on its default.
  MemorySettingsStore store;
  const LibraryWindow window(store);
  EXPECT_EQ(window.Folder(), FolderPath(QCoreApplication::applicationDirPath().toStdString() +
                                        PathSeparator() + "imgLib"));
}

TEST(LibraryWindow, SizeComboRefillsAtTheChosenSize) {
  struct Case {
    int index;
    int size;
  };
  // The window starts at 32, which is index 1. Each case gets a new fixture, so no size carries
  // over from the one before.
  for (const Case test : {Case{0, 48}, Case{2, 16}, Case{1, 32}}) {
    LibraryFixture fixture;
    fixture.ShowFilled();
    EXPECT_EQ(fixture.Window().IconSize(), 32);
    // Saved after the first fill, so it can only appear if the combo started another one.
    SavePictureOfSize(fixture.library, "late.bmp", 20, 20);
    auto& combo = fixture.Find<QComboBox>("iconSizeCombo");
    // QComboBox signals only real changes. Index 1 is already current at the start, so that case
    // goes to 0 and then back to 1; the cases for 0 and 2 stay at 1 first.
    combo.setCurrentIndex(test.index == 1 ? 0 : 1);  // the item shown before the one tested
    combo.setCurrentIndex(test.index);
    EXPECT_EQ(fixture.Window().IconSize(), test.size);
    ASSERT_TRUE(fixture.Filled());
    EXPECT_EQ(fixture.Window().List().IconView().iconSize(), QSize(test.size, test.size));
    ASSERT_EQ(fixture.SortedNames(), (std::vector<QString>{"late.bmp"}));
    const QIcon icon = fixture.Items().item(0, 0)->icon();
    // QIcon doesn't enlarge a pixmap beyond what it holds. Getting the full 48 x 48 from a 20 x 20
    // file shows that the icon was made at the chosen size.
    EXPECT_EQ(icon.pixmap(QSize(test.size, test.size)).size(), QSize(test.size, test.size))
        << test.size;
  }
}

TEST(LibraryWindow, FilterBySizeWaitsForTheNextFill) {
  LibraryFixture fixture;
  SavePictureOfSize(fixture.library, "small.bmp", 16, 16);
  SavePictureOfSize(fixture.library, "large.bmp", 32, 32);
  std::filesystem::create_directory(fixture.library.Path() / "sub");
  fixture.ShowFilled();
  fixture.Find<QCheckBox>("filterBySizeCheck").setChecked(true);
  // Ticking the box alone starts no fill and leaves all three items in place.
  EXPECT_FALSE(fixture.Window().IsFilling());
  EXPECT_EQ(fixture.SortedNames(), (std::vector<QString>{"large.bmp", "small.bmp", "sub"}));
  // Index 2 is size 16. The fill it starts drops the 32 x 32 picture, while the folder stays
  // whatever the size.
  fixture.Find<QComboBox>("iconSizeCombo").setCurrentIndex(2);
  ASSERT_TRUE(fixture.Filled());
  EXPECT_EQ(fixture.SortedNames(), (std::vector<QString>{"small.bmp", "sub"}));
}

TEST(LibraryWindow, ReportViewListsFoldersFirstWithPictureSizes) {
  LibraryFixture fixture;
  SavePictureOfSize(fixture.library, "wide.bmp", 20, 10);
  std::filesystem::create_directory(fixture.library.Path() / "sub");
  fixture.ShowFilled();
  auto& report = fixture.Find<QCheckBox>("reportViewCheck");
  report.setChecked(true);
  const LibraryBrowserView& list = fixture.Window().List();
  EXPECT_TRUE(list.IsReportView());
  EXPECT_TRUE(list.ReportView().isVisible());
  EXPECT_FALSE(list.IconView().isVisible());
  // Sizes read width x height, and a folder has an empty size.
  EXPECT_EQ(fixture.ShownRows(), (Rows{{"sub", ""}, {"wide.bmp", "20 x 10"}}));
  EXPECT_EQ(list.ReportView().iconSize(), QSize(16, 16));
  report.setChecked(false);
  EXPECT_TRUE(list.IconView().isVisible());
  EXPECT_FALSE(list.ReportView().isVisible());
}

TEST(LibraryWindow, ReportsListDragsOverItsItemsOnly) {
  LibraryFixture fixture;
  std::filesystem::create_directory(fixture.library.Path() / "sub");
  fixture.ShowFilled();
  LibraryBrowserView& list = fixture.Window().List();
  QSignalSpy over(&list, &LibraryBrowserView::dragOverRow);
  QSignalSpy dropped(&list, &LibraryBrowserView::dropped);
  QWidget& viewport = *list.IconView().viewport();
  // "sub" is the only item, so this point lies on row 0, the row number expected in the signal.
  const QPoint onFirst = list.IconView().visualRect(list.IconView().model()->index(0, 0)).center();
  // The same events are sent twice, first with plain text and then with the program's list drag
  // type. Only the second kind may be accepted.
  for (const char* type : {"text/plain", kListDragMimeType}) {
    // Converting to std::string compares the characters; two char pointers would compare
    // addresses.
    const bool listDrag = type == std::string(kListDragMimeType);
    QMimeData data;
    data.setData(type, {});
    for (const auto event : {QEvent::DragEnter, QEvent::DragMove}) {
      QDragMoveEvent move(onFirst, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier, event);
      QCoreApplication::sendEvent(&viewport, &move);
      EXPECT_EQ(move.isAccepted(), listDrag) << type;
    }
    // Sent with Control held, which the last check expects to find as true in the `dropped`
    // signal.
    QDropEvent drop(onFirst, Qt::MoveAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(&viewport, &drop);
    EXPECT_EQ(drop.isAccepted(), listDrag) << type;
  }
  // Two signals for the list drag, one from the enter and one from the move event. The plain text
  // drag added none.
  ASSERT_EQ(over.count(), 2);
  EXPECT_EQ(over.at(1).at(0).toInt(), 0);
  ASSERT_EQ(dropped.count(), 1);
  EXPECT_TRUE(dropped.at(0).at(0).toBool());
}

TEST(LibraryWindow, EntersSubFoldersAndGoesBackUp) {
  LibraryFixture fixture;
  SavePictureOfSize(fixture.library, "top.bmp", 16, 16);
  std::filesystem::create_directories(fixture.library.Path() / "icons" / "small");
  SavePictureOfSize(fixture.library, "icons/open.bmp", 16, 16);
  fixture.ShowFilled();
  const QString top = QString::fromStdString(fixture.library.Path().filename().string());
  EXPECT_EQ(fixture.ShownNames(), (std::vector<QString>{"icons", "top.bmp"}))
      << "no way up from the library's top";
  EXPECT_EQ(fixture.Find<QLabel>("libraryWindowFolder").text(), top);

  // A double click on a picture must not start a fill; on a folder it does.
  fixture.Activate("top.bmp");
  EXPECT_FALSE(fixture.Window().IsFilling()) << "a picture is not entered";
  fixture.Activate("icons");
  ASSERT_TRUE(fixture.Filled());
  // Appending an empty part to a path adds the trailing separator, the form in which Folder()
  // returns its value.
  EXPECT_EQ(fixture.Window().Folder(), (fixture.library.Path() / "icons" / "").string());
  // The way up comes first, then folders, then pictures.
  EXPECT_EQ(fixture.ShownNames(), (std::vector<QString>{"..", "small", "open.bmp"}));
  EXPECT_EQ(fixture.Find<QLabel>("libraryWindowFolder").text(), top + "/icons");

  fixture.Activate("..");
  ASSERT_TRUE(fixture.Filled());
  EXPECT_EQ(fixture.Window().Folder(), fixture.library.Folder());
  EXPECT_EQ(fixture.ShownNames(), (std::vector<QString>{"icons", "top.bmp"}));
}

TEST(LibraryWindow, TheFilterNarrowsTheItemsByName) {
  LibraryFixture fixture;
  for (const char* name : {"save.bmp", "Open.bmp", "SaveAll.png"}) {
    SavePictureOfSize(fixture.library, name, 16, 16);
  }
  std::filesystem::create_directories(fixture.library.Path() / "saved" / "old");
  SavePictureOfSize(fixture.library, "saved/print.bmp", 16, 16);
  fixture.ShowFilled();
  EXPECT_EQ(fixture.Status(), "3 pictures");
  // Upper case on purpose: matching ignores case, so "save.bmp", "SaveAll.png" and the folder
  // "saved" remain.
  fixture.Find<QLineEdit>("libraryWindowFilter").setText("SAVE");
  std::vector<QString> shown = fixture.ShownNames();
  // The first entry is left in place, because the folder must come first. The order of the two
  // pictures is not checked, so they are sorted before comparing.
  std::sort(shown.begin() + 1, shown.end());
  EXPECT_EQ(shown, (std::vector<QString>{"saved", "SaveAll.png", "save.bmp"}));
  // Folders are not counted. There are 4 items, 3 of them pictures, and 2 of those match.
  EXPECT_EQ(fixture.Status(), "2 of 3 pictures");
  EXPECT_EQ(fixture.Items().rowCount(), 4) << "the filter hides, the items stay";

  fixture.Activate("saved");
  ASSERT_TRUE(fixture.Filled());
  EXPECT_EQ(fixture.ShownNames(), (std::vector<QString>{".."})) << "the filter stays, \"..\" too";
  // Neither "old" nor "print.bmp" matches the filter. The one picture is counted in the singular.
  EXPECT_EQ(fixture.Status(), "0 of 1 picture");
  // No wait for a fill is needed: clearing the filter only uncovers items that are already there.
  fixture.Find<QLineEdit>("libraryWindowFilter").clear();
  EXPECT_EQ(fixture.ShownNames(), (std::vector<QString>{"..", "old", "print.bmp"}));
}

TEST(LibraryWindow, FollowsANewLibraryFolderOnceFilled) {
  LibraryFixture fixture;
  SavePictureOfSize(fixture.library, "first.bmp", 16, 16);
  TempDir second;
  SavePictureOfSize(second, "second.bmp", 16, 16);
  std::filesystem::create_directory(second.Path() / "sub");
  fixture.Window().SetLibraryFolder(second.Folder());
  EXPECT_FALSE(fixture.Window().IsFilling()) << "a hidden window reads nothing";
  fixture.ShowFilled();
  EXPECT_EQ(fixture.ShownNames(), (std::vector<QString>{"sub", "second.bmp"}));
  // Goes below the top level first, so the later check can tell that the new library opens at its
  // own top and not in a subfolder.
  fixture.Activate("sub");
  ASSERT_TRUE(fixture.Filled());
  // The window has been filled by now, so a new folder is read at once, unlike the call made
  // before it was first shown.
  fixture.Window().SetLibraryFolder(fixture.library.Folder());
  EXPECT_TRUE(fixture.Window().IsFilling());
  ASSERT_TRUE(fixture.Filled());
  EXPECT_EQ(fixture.Window().Folder(), fixture.library.Folder()) << "from the new library's top";
  EXPECT_EQ(fixture.ShownNames(), (std::vector<QString>{"first.bmp"}));
}

// A main window with the library window docked to it.
struct DockedFixture {
  DockedFixture() {
    main.setGeometry(100, 100, 600, 400);
    main.show();
    DockToRightEdge(main, fixture.Window());
  }
  // QRect::right() is one less than x + width for historical reasons, so the edge is added up
  // here. A frame at x 100 and 600 wide ends at 700, where the library window starts.
  int MainRight() const { return main.frameGeometry().x() + main.frameGeometry().width(); }
  bool LibraryAt(int left, int top) {
    // Window moves may take effect only after events have run, so the position is polled for up to
    // two seconds.
    return QTest::qWaitFor(
        [&] { return fixture.Window().frameGeometry().topLeft() == QPoint(left, top); }, 2000);
  }

  LibraryFixture fixture;
  QWidget main;
};

TEST(LibraryWindow, ShowsBesideTheMainWindowAndFollowsItsMoves) {
  DockedFixture docked;
  LibraryWindow& library = docked.fixture.Window();
  const QSize mainSize = docked.main.size();
  docked.fixture.Window().ShowBeside(docked.main);
  EXPECT_TRUE(library.isVisible());
  EXPECT_EQ(docked.main.size(), mainSize);
  const QRect main = docked.main.frameGeometry();
  // The library window is centred on the main window's height. With the main frame at y 100 and
  // 400 high and a library frame 300 high, top is 100 + 200 - 150 = 150.
  const int top = main.y() + main.height() / 2 - library.frameGeometry().height() / 2;
  EXPECT_TRUE(docked.LibraryAt(docked.MainRight(), top));
  docked.main.move(docked.main.pos() + QPoint(30, 70));
  EXPECT_TRUE(docked.LibraryAt(docked.MainRight(), top + 70));
  // Narrowing pulls the right edge 100 to the left and the library window follows. The height is
  // unchanged, so its top stays.
  docked.main.resize(docked.main.width() - 100, docked.main.height());
  EXPECT_TRUE(docked.LibraryAt(docked.MainRight(), top + 70));
}

}  // namespace
}  // namespace morvane::test
