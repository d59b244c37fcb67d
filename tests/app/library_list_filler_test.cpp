/*
 * Checks that LibraryListFiller fills the editor's library list in the background with the same
 * result as the synchronous RefreshLibraryList. The tests start a fill, let events run until
 * IsFilling() is false, then compare rows, images and the number of `filled` signals. Further
 * cases restart a running fill, change the button size, and hold a drag open while new rows are
 * waiting.
 */
#include "app/library_list_filler.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "editing/library_commands.h"
#include "editing/list_drag.h"
#include "editor_fixture.h"
#include "picture_fixture.h"

namespace morvane::test {
namespace {

std::vector<std::string> Names(const Editor& editor) {
  std::vector<std::string> names;
  for (const LibraryItem& item : editor.Library().rows.Items()) names.push_back(item.name);
  return names;
}

// Each picture gets its own red value: 0, 40, 80 and so on. Pictures in the wrong order therefore
// show up when pixels are compared. The value would wrap from the eighth name on (280 becomes 24).
void SaveIcons(const TempDir& folder, const std::vector<std::string>& names) {
  int i = 0;
  for (const std::string& name : names) {
    const imagekit::Rgb colour{static_cast<std::uint8_t>(40 * i++), 90, 200};
    SavePicture(MakeStrip(12, 10, {colour}, kCorner), folder.File(name));
  }
}

// The order of the members matters: the filler needs the editor of the base, and the spy needs the
// filler.
struct FillerFixture : EditorFixture {
  LibraryListFiller filler{editor};
  QSignalSpy filled{&filler, &LibraryListFiller::filled};

  bool Done() {
    // Waiting here also runs the event loop. False means the fill took longer than ten seconds.
    return QTest::qWaitFor([&] { return !filler.IsFilling(); }, 10000);
  }
};

TEST(LibraryListFiller, DeliversWhatTheSynchronousFillMakes) {
  FillerFixture f;
  test::SetToolbar(f.editor, 20, 18, f.editor.Document().Entries());
  SaveIcons(f.library, {"a.bmp", "B.PNG", "c.jpeg", "d.bmp", "e.bmp", "f.bmp"});
  // A picture's extension with no picture inside: the status below must count 6, not 7.
  f.library.Write("g.png", "no picture");

  f.filler.Start();
  EXPECT_TRUE(f.filler.IsFilling());
  EXPECT_TRUE(f.editor.Library().rows.Items().empty())
      << "Start returns before the pictures are read";
  EXPECT_EQ(f.filler.StatusText(), "Reading pictures");
  ASSERT_TRUE(f.Done());
  EXPECT_EQ(f.filled.count(), 1);
  EXPECT_EQ(f.filler.StatusText(), "6 pictures");

  // A second editor with the same button size reads the same folder synchronously and provides the
  // expected names and images.
  EditorFixture other;
  test::SetToolbar(other.editor, 20, 18, other.editor.Document().Entries());
  RefreshLibraryList(other.editor, f.library.Folder());
  EXPECT_EQ(Names(f.editor), Names(other.editor));
  ASSERT_EQ(f.editor.Library().images.Count(), other.editor.Library().images.Count());
  EXPECT_EQ(f.editor.Library().images.CellWidth(), 20);
  for (int i = 0; i < other.editor.Library().images.Count(); ++i) {
    EXPECT_EQ(f.editor.Library().images.Draw(i), other.editor.Library().images.Draw(i)) << i;
  }
}

TEST(LibraryListFiller, AFillStartedAgainReplacesTheOneUnderWay) {
  FillerFixture f;
  SaveIcons(f.library, {"old1.bmp", "old2.bmp"});
  TempDir second;
  SaveIcons(second, {"new.bmp"});
  f.filler.Start();
  // The folder changes before the event loop has run again, so the first fill has had no chance to
  // show its rows.
  f.editor.Library().folder = second.Folder();
  f.filler.FollowEditor();  // a new folder from Options
  ASSERT_TRUE(f.Done());
  EXPECT_EQ(Names(f.editor), (std::vector<std::string>{"new.bmp"}));
  // Gives a late result of the replaced fill time to arrive, which would raise the count to 2.
  QTest::qWait(50);
  EXPECT_EQ(f.filled.count(), 1) << "nothing of the replaced fill arrives";
}

TEST(LibraryListFiller, FollowsTheButtonSizeOnlyOnceStarted) {
  FillerFixture f;
  SaveIcons(f.library, {"a.bmp"});
  f.filler.FollowEditor();
  EXPECT_FALSE(f.filler.IsFilling()) << "the first fill waits for the window";
  f.filler.Start();
  ASSERT_TRUE(f.Done());
  f.filler.FollowEditor();
  EXPECT_FALSE(f.filler.IsFilling()) << "nothing changed";
  SetToolbar(f.editor, 32, 32);
  f.filler.FollowEditor();
  ASSERT_TRUE(f.Done());
  EXPECT_EQ(f.editor.Library().images.CellWidth(), 32);
  // One fill from Start and one from the new size. The two other FollowEditor calls added none.
  EXPECT_EQ(f.filled.count(), 2);
}

// A drag from the list names its item by row; the rows stay until the drag ends.
TEST(LibraryListFiller, KeepsTheRowsWhileALibraryDragRuns) {
  FillerFixture f;
  SaveIcons(f.library, {"a.bmp"});
  f.filler.Start();
  ASSERT_TRUE(f.Done());
  // From here on the drag refers to row 0, so the rows must not change under it.
  BeginLibraryDrag(f.editor, 0);
  SaveIcons(f.library, {"a.bmp", "b.bmp"});
  f.filler.Start();
  // IsFilling() turns false although the new rows are still held back. That is why the end of the
  // test waits for the row count and not for Done().
  ASSERT_TRUE(f.Done());
  QTest::qWait(100);
  EXPECT_EQ(Names(f.editor), (std::vector<std::string>{"a.bmp"}));
  EndDrag(f.editor, ListControl::None, false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.editor.Library().rows.Items().size() == 2; }, 5000));
  EXPECT_EQ(f.filled.count(), 2);
}

}  // namespace
}  // namespace morvane::test
