#include "library/library_index.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editing/library_commands.h"
#include "editing/view_refresh.h"
#include "editor_fixture.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

using imagekit::Rgb;
using test::kBlue;
using test::kCorner;
using test::kGreen;
using test::kRed;
using test::MakeStrip;
using test::SavePicture;

std::vector<std::string> Names(const Editor& editor) {
  std::vector<std::string> names;
  for (const LibraryItem& item : editor.m_libraryRows.Items()) names.push_back(item.name);
  return names;
}

TEST(LibraryPictureFormat, OnlyTheFourLowerCaseExtensions) {
  EXPECT_EQ(LibraryPictureFormat("a.bmp"), imagekit::PictureFormat::Bmp);
  EXPECT_EQ(LibraryPictureFormat("x.y.gif"), imagekit::PictureFormat::Gif);
  EXPECT_EQ(LibraryPictureFormat("a.jpg"), imagekit::PictureFormat::Jpeg);
  EXPECT_EQ(LibraryPictureFormat("a.png"), imagekit::PictureFormat::Png);
  for (const char* name : {"b.BMP", "c.jpeg", "noext", "d.Png", "e.bmp.txt"}) {
    EXPECT_FALSE(LibraryPictureFormat(name)) << name;
  }
}

TEST(RefreshLibraryList, ListsReadablePicturesWithTheirThumbnails) {
  test::EditorFixture f;
  const imagekit::Picture strip = MakeStrip(32, 16, {kRed}, kCorner);
  for (const char* name : {"a.bmp", "b.BMP", "c.jpeg", "d.png"})
    SavePicture(strip, f.library.File(name));
  f.library.Write("y.png", "this is text");
  std::filesystem::create_directories(f.library.Path() / "sub.bmp");
  SavePicture(strip, f.library.File("sub.bmp/inner.bmp"));

  RefreshLibraryList(f.editor, f.library.Folder());
  std::vector<std::string> names = Names(f.editor);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.bmp", "d.png"}))
      << "d.png is a BMP: found by its content";
  EXPECT_EQ(f.editor.m_libraryImages.Count(), 2);
  EXPECT_EQ(f.editor.m_libraryImages.CellWidth(), 15);
  const int thumbnail = f.editor.m_libraryRows.Items()[0].thumbnail;
  EXPECT_TRUE(f.editor.m_libraryImages.IsTransparent(thumbnail, 0, 0))
      << "the key colour is transparent";
  EXPECT_FALSE(f.editor.m_libraryImages.IsTransparent(thumbnail, 7, 7));
}

TEST(RefreshLibraryList, AMissingFolderGivesAnEmptyList) {
  test::EditorFixture f;
  f.editor.m_libraryRows.Append(LibraryItem{"old.bmp", 0});
  RefreshLibraryList(f.editor, f.library.File("absent/"));
  EXPECT_TRUE(f.editor.m_libraryRows.Items().empty());
}

TEST(LibraryRows, AHeaderClickSortsAndASecondReverses) {
  LibraryRows rows;
  for (const char* name : {"b.bmp", "c.bmp", "a.bmp"}) rows.Append(LibraryItem{name, 0});
  rows.SortByHeaderClick();
  EXPECT_EQ(rows.Items()[0].name, "a.bmp");
  EXPECT_EQ(rows.Items()[2].name, "c.bmp");
  rows.SortByHeaderClick();
  EXPECT_EQ(rows.Items()[0].name, "c.bmp");
  EXPECT_EQ(rows.Items()[2].name, "a.bmp");
}

TEST(SaveImageInLibrary, WritesTheSelectedButtonsPictureAndAsksBeforeReplacing) {
  test::EditorFixture f;
  f.editor.m_buttonWidth = 4;
  f.editor.m_buttonHeight = 3;
  ButtonEntry button = ButtonEntry::Button("ID_SAVE");
  button.ImageFile = SavePicture(MakeStrip(4, 3, {kRed}, kCorner), f.temp.File("ID_SAVE.bmp"));
  f.editor.m_buttons = {button, ButtonEntry::Separator()};
  RefreshViews(f.editor);

  EXPECT_FALSE(SaveImageInLibrary(f.editor)) << "no selection";
  f.editor.m_rows.Select(1);
  EXPECT_FALSE(SaveImageInLibrary(f.editor)) << "a separator";
  f.editor.m_rows.Select(0);
  ASSERT_TRUE(SaveImageInLibrary(f.editor));
  EXPECT_EQ(Names(f.editor), (std::vector<std::string>{"ID_SAVE.bmp"}));
  EXPECT_TRUE(f.ui.shown.empty());

  f.ui.answers = {false};
  EXPECT_FALSE(SaveImageInLibrary(f.editor));
  ASSERT_EQ(f.ui.shown.size(), 1u);
  EXPECT_EQ(f.ui.shown[0].kind, MessageKind::Question);
}

}  // namespace
}  // namespace morvane
