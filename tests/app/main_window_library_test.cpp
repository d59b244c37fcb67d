/*
 * Runs the main window over a folder of small pictures and checks the library list, its filter and
 * status line, and the separate library window. Reading the folder happens in the background, so
 * the tests check that a call returns with the old rows still in place and then wait for the new
 * ones. The pictures have to be saved before the window is shown or refreshed, as that is when the
 * folder is read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/command_ids.h"
#include "app/library_window.h"
#include "picture_fixture.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

// The same small picture serves under each file name, since the tests look at names, counts and
// sizes and not at pixels.
void SaveIcon(const std::string& path) {
  SavePicture(MakeStrip(12, 10, {kGreen}, kCorner), path);
}

// A shown main window over a library of the test's own in the data folder.
struct LibraryWindowFixture : WindowFixture {
  LibraryWindowFixture() { std::filesystem::create_directories(library); }

  TestWindow& Shown() {
    TestWindow& window = Window();
    window.OnInitDialog();
    window.show();
    return window;
  }
  QTreeWidget& List() { return *Window().findChild<QTreeWidget*>("libraryList"); }
  QString Status() { return Window().findChild<QLabel*>("libraryStatus")->text(); }
  std::vector<QString> Rows() {
    std::vector<QString> rows;
    for (int row = 0; row < List().topLevelItemCount(); ++row) {
      rows.push_back(List().topLevelItem(row)->text(0));
    }
    // Sorting makes the result independent of the order in the list. QString compares by character
    // code, so capitals come first and expected rows must be written that way: "Save.BMP" stands
    // before "open.png".
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  bool RowsAre(const std::vector<QString>& expected) {
    // Lets events run until the rows match, for at most ten seconds. The whole list is compared,
    // so a half-filled one does not pass; a timeout gives false.
    return QTest::qWaitFor([&] { return Rows() == expected; }, 10000);
  }

  // The base class with its data folder is built before this member, and the constructor body runs
  // after it, so the path is ready when the folder is created.
  std::filesystem::path library = data.Path() / "imgLib";
};

TEST(MainWindowLibrary, FillsTheListInTheBackgroundWhenFirstShown) {
  LibraryWindowFixture fixture;
  for (const char* name : {"open.png", "Save.BMP", "save as.jpeg"})
    SaveIcon((fixture.library / name).string());
  TestWindow& window = fixture.Window();
  window.OnInitDialog();
  EXPECT_EQ(fixture.List().topLevelItemCount(), 0) << "nothing is read before the window shows";
  window.show();
  EXPECT_EQ(fixture.List().topLevelItemCount(), 0) << "the rows come in the background";
  ASSERT_TRUE(fixture.RowsAre({"Save.BMP", "open.png", "save as.jpeg"}));
  EXPECT_EQ(fixture.Status(), "3 pictures");
  EXPECT_EQ(fixture.List().iconSize(), QSize(16, 16)) << "no toolbar: 16 pixels";

  // The filter ignores case, so "save" keeps "Save.BMP" and "save as.jpeg" and drops "open.png".
  // The rows are read without waiting: filtering works on what is already loaded.
  window.findChild<QLineEdit*>("libraryFilter")->setText("save");
  EXPECT_EQ(fixture.Rows(), (std::vector<QString>{"Save.BMP", "save as.jpeg"}));
  EXPECT_EQ(fixture.Status(), "2 of 3 pictures");
}

TEST(MainWindowLibrary, ANewFolderFromOptionsFillsBothListsAgain) {
  LibraryWindowFixture fixture;
  SaveIcon((fixture.library / "old.bmp").string());
  TempDir other;
  SaveIcon(other.File("new.bmp"));
  TestWindow& window = fixture.Shown();
  ASSERT_TRUE(fixture.RowsAre({"old.bmp"}));
  // Set before the dispatch, because the hook acts on the options dialog while that command is
  // running it.
  window.onDialog = [&](QDialog& options) {
    options.findChild<QLineEdit*>("libraryFolderEdit")
        ->setText(QString::fromStdString(other.Folder()));
    options.findChild<QPushButton*>("applyButton")->click();
  };
  window.Dispatch(kCommandOptions);
  EXPECT_TRUE(fixture.RowsAre({"new.bmp"}));
  EXPECT_EQ(window.findChild<LibraryWindow*>()->Folder(), other.Folder());
}

TEST(MainWindowLibrary, ThumbnailsFollowTheButtonSizeAndRefreshReadsAgain) {
  LibraryWindowFixture fixture;
  SaveIcon((fixture.library / "a.bmp").string());
  TestWindow& window = fixture.Shown();
  ASSERT_TRUE(fixture.RowsAre({"a.bmp"}));
  // The size is set directly in the editor, so the list learns of it only through the refresh
  // command; it then goes from the 16 pixels used without a toolbar to 24 by 22.
  window.GetEditor().m_buttonWidth = 24;
  window.GetEditor().m_buttonHeight = 22;
  window.Dispatch(kControlRefresh);
  EXPECT_TRUE(QTest::qWaitFor([&] { return fixture.List().iconSize() == QSize(24, 22); }, 10000));
  EXPECT_EQ(window.GetEditor().m_libraryImages.CellWidth(), 24);

  SaveIcon((fixture.library / "b.bmp").string());
  window.Dispatch(kControlRefreshLibrary);
  // No events have been processed since the dispatch, so the old rows must still be there; the
  // next check waits for the new file.
  EXPECT_EQ(fixture.Rows(), (std::vector<QString>{"a.bmp"})) << "the click returns at once";
  EXPECT_TRUE(fixture.RowsAre({"a.bmp", "b.bmp"}));
}

TEST(MainWindowLibrary, OpensBesideTheWindowAndFollowsIt) {
  WindowFixture fixture;
  TestWindow& window = fixture.Window();
  window.OnInitDialog();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const LibraryWindow* library = window.findChild<LibraryWindow*>();
  ASSERT_NE(library, nullptr);
  EXPECT_FALSE(library->isVisible()) << "made hidden at start-up";

  const QSize size = window.size();
  window.Dispatch(kControlLibraryWindow);
  QApplication::processEvents();
  EXPECT_TRUE(library->isVisible());
  EXPECT_EQ(window.size(), size) << "the window keeps its size";
  // QRect::right() is the last column inside the frame, hence the + 1 for the first one beyond it.
  // A frame at 100 that is 900 wide has its right at 999, and the library window then starts at
  // 1000.
  EXPECT_EQ(library->frameGeometry().left(), window.frameGeometry().right() + 1);
  window.resize(size + QSize(50, 40));
  QApplication::processEvents();
  EXPECT_EQ(window.size(), size + QSize(50, 40)) << "and can still be resized";
  EXPECT_EQ(library->frameGeometry().left(), window.frameGeometry().right() + 1);

  // A move changes the position but not the size, so following it is checked apart from the resize
  // above.
  window.move(window.pos() + QPoint(40, 25));
  QApplication::processEvents();
  EXPECT_EQ(library->frameGeometry().left(), window.frameGeometry().right() + 1) << "docked";
}

}  // namespace
}  // namespace morvane::test
