#include "editing/list_drag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/paths.h"
#include "editing/library_commands.h"
#include "editing/view_refresh.h"
#include "editor_fixture.h"
#include "imagekit/picture_loading.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

using imagekit::Rgb;
using test::IsTempCopyOf;
using test::kBlue;
using test::kCorner;
using test::kGreen;
using test::kRed;
using test::MakeStrip;
using test::SavePicture;
using test::TempDir;

// A refreshed toolbar K, L, separator, N whose buttons have red pictures, and a library holding
// open.png (green).
struct DragFixture : test::EditorFixture {
  TempDir pictures;
  explicit DragFixture(bool newToolbar = false) {
    test::SetToolbar(editor, 4, 3, editor.Document().Entries());
    if (newToolbar) editor.Document().MarkNew();
    const std::string red = SavePicture(MakeStrip(4, 3, {kRed}, kCorner), pictures.File("red.bmp"));
    for (const char* command : {"K", "L", "-", "N"}) {
      ButtonEntry entry =
          std::string(command) == "-" ? ButtonEntry::Separator() : ButtonEntry::Button(command);
      if (!entry.IsSeparator()) entry.ImageFile = red;
      test::AppendEntry(editor, entry);
    }
    SavePicture(MakeStrip(4, 3, {kGreen}, kCorner), library.File("open.png"));
    RefreshViews(editor);
    RefreshLibraryList(editor, editor.Library().folder);
  }
  std::string Commands() const {
    std::string text;
    for (const ButtonEntry& e : editor.Document().Entries())
      text += (e.IsSeparator() ? "-" : e.Command) + " ";
    return text;
  }
  void Drop(ListControl source, int dragItem, ListControl target, int dropItem, bool ctrl) {
    source == ListControl::Library ? BeginLibraryDrag(editor, dragItem)
                                   : BeginListDrag(editor, dragItem);
    DragOver(editor, target, dropItem);
    editor.Preview().buttons.clear();  // to see whether the drop refreshed
    EndDrag(editor, target, ctrl);
  }
  bool Refreshed() const { return !editor.Preview().buttons.empty(); }
};

TEST(DropOnList, LibraryPictureDroppedOnARowIsInsertedBeforeIt) {
  DragFixture f;
  f.Drop(ListControl::Library, 0, ListControl::Buttons, 1, false);
  EXPECT_EQ(f.Commands(), "K ID_BUTTON_OPEN L - N ");
  EXPECT_TRUE(f.editor.Document().Entries()[1].IsNew);
  EXPECT_EQ(f.editor.Document().Entries()[1].ImageFile, f.library.File("open.png"));
  EXPECT_TRUE(f.Refreshed());
  EXPECT_EQ(f.editor.Rows().Count(), 5);
  EXPECT_FALSE(f.editor.Drag().isDragging);
}

TEST(DropOnList, CtrlReplacesThePictureAndKeepsTheSymbol) {
  DragFixture f;
  f.Drop(ListControl::Library, 0, ListControl::Buttons, 1, true);
  EXPECT_EQ(f.Commands(), "K L - N ");
  EXPECT_EQ(f.editor.Document().Entries()[1],
            (ButtonEntry{"L", EntryKind::Button, f.library.File("open.png"), 1, false}));
  EXPECT_EQ(f.editor.Rows().Count(), 4) << "the extra row of the import is gone after the refresh";
  EXPECT_EQ(f.editor.Images()->Draw(1).PixelColour(2, 2), kGreen);
}

// Row 2 is the separator. It has no picture to replace, so the drop ends without even a refresh.
TEST(DropOnList, CtrlDropOnASeparatorDoesNothing) {
  DragFixture f;
  f.Drop(ListControl::Library, 0, ListControl::Buttons, 2, true);
  EXPECT_EQ(f.Commands(), "K L - N ");
  EXPECT_FALSE(f.Refreshed());
}

// The same drop at row -1 is refused with a message on a loaded toolbar and appended after N on a
// new one.
TEST(DropOnList, BelowTheRowsOnlyANewToolbarTakesThePicture) {
  DragFixture loaded;
  loaded.Drop(ListControl::Library, 0, ListControl::Buttons, -1, false);
  EXPECT_EQ(loaded.Commands(), "K L - N ");
  EXPECT_FALSE(loaded.Refreshed());
  EXPECT_EQ(loaded.ui.shown,
            (std::vector<ScriptedUi::Shown>{{MessageKind::Information, kNewToolbarFirstMessage}}));

  DragFixture started(true);
  started.Drop(ListControl::Library, 0, ListControl::Buttons, -1, false);
  EXPECT_EQ(started.Commands(), "K L - N ID_BUTTON_OPEN ");
  EXPECT_TRUE(started.Refreshed());
}

// The result is as if the dragged row were taken out before it is put back at the drop index.
// Without K the list is L - N, and index 2 of that is just before N, giving L - K N.
TEST(DropOnList, RowsMoveWithinTheButtonsList) {
  struct Case {
    int dropItem;
    ListControl target;
    const char* after;
  };
  // The last four drops keep the order: onto the row itself, below the rows, and onto either
  // library list.
  for (const Case& c :
       {Case{2, ListControl::Buttons, "L - K N "}, Case{0, ListControl::Buttons, "K L - N "},
        Case{-1, ListControl::Buttons, "K L - N "}, Case{0, ListControl::Library, "K L - N "},
        Case{0, ListControl::LibraryWindow, "K L - N "}}) {
    DragFixture f;
    f.Drop(ListControl::Buttons, 0, c.target, c.dropItem, false);
    EXPECT_EQ(f.Commands(), c.after) << c.dropItem;
    EXPECT_TRUE(f.Refreshed()) << "every drop between lists refreshes";
  }
}

TEST(DropOnList, ReleasingOverNoListEndsTheDragWithoutADrop) {
  DragFixture f;
  f.Drop(ListControl::Buttons, 0, ListControl::None, -1, false);
  EXPECT_FALSE(f.editor.Drag().isDragging);
  EXPECT_FALSE(f.Refreshed());
}

TEST(DragPicture, IsTheDraggedItemsOwnPicture) {
  DragFixture f;
  SavePicture(MakeStrip(4, 3, {kRed}, kCorner), f.library.File("a.bmp"));
  RefreshLibraryList(f.editor, f.editor.Library().folder);
  f.editor.Library().rows.SortByHeaderClick();
  f.editor.Library().rows.SortByHeaderClick();  // descending: open.png first
  BeginLibraryDrag(f.editor, 0);
  const auto picture = DragPicture(f.editor);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelColour(7, 7), kGreen);
  EndDrag(f.editor, ListControl::None, false);
  BeginListDrag(f.editor, 2);
  EXPECT_FALSE(DragPicture(f.editor)) << "a separator has no drag picture";
}

TEST(ImportDroppedFiles, AppendsEachReadablePicture) {
  DragFixture f;
  const std::string text = f.pictures.Write("notes.txt", "hello");
  const std::string picture =
      SavePicture(MakeStrip(4, 3, {kGreen}, kCorner), f.pictures.File("save.bmp"));
  std::filesystem::create_directories(f.pictures.Path() / "folder.bmp");
  f.editor.Preview().buttons.clear();
  ImportDroppedFiles(f.editor, {text, f.pictures.File("folder.bmp"), picture});
  EXPECT_EQ(f.Commands(), "K L - N ID_BUTTON_SAVE ");
  EXPECT_EQ(f.editor.Rows().Count(), 5);
  ASSERT_EQ(f.editor.Preview().buttons.size(), 5u) << "the preview shows the new button";
  EXPECT_EQ(f.editor.Preview().buttons.back(),
            (PreviewButton{false, f.editor.Document().Entries().back().ImageIndex}));
}

TEST(ImportDroppedFiles, NothingBeforeAToolbarIsLoaded) {
  test::EditorFixture f;
  TempDir dir;
  const std::string picture = SavePicture(MakeStrip(4, 3, {kGreen}, kCorner), dir.File("save.bmp"));
  ImportDroppedFiles(f.editor, {picture});
  EXPECT_TRUE(f.editor.Document().Entries().empty());
}

// The button is named after the file the person dropped, not after its copy.
TEST(ImportDroppedFiles, AutoResizeImportsACopyOfTheButtonSize) {
  DragFixture f;
  f.editor.Options().autoResize = true;
  const std::string big =
      SavePicture(MakeStrip(8, 6, {kGreen}, kCorner), f.pictures.File("big.bmp"));
  ImportDroppedFiles(f.editor, {big});
  ASSERT_EQ(f.editor.Document().Entries().size(), 5u);
  EXPECT_EQ(f.editor.Document().Entries()[4].Command, "ID_BUTTON_BIG");
  const std::string copied = f.editor.Document().Entries()[4].ImageFile;
  EXPECT_EQ(FolderOfFile(copied), f.Work());
  const auto copy = imagekit::LoadPicture(copied);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Width(), 4);
  EXPECT_EQ(copy->Height(), 3);
}

// Each way a picture comes in for a button offers to resize one larger than the button.
TEST(OfferResize, EveryWayInAsksAboutALargePicture) {
  const std::vector<std::pair<const char*, std::function<void(DragFixture&, const std::string&)>>>
      ways{
          {"dropped file",
           [](DragFixture& f, const std::string& big) { ImportDroppedFiles(f.editor, {big}); }},
          {"library picture",
           [](DragFixture& f, const std::string& big) {
             std::filesystem::copy_file(big, f.library.File("big.bmp"));
             RefreshLibraryList(f.editor, f.editor.Library().folder);
             f.Drop(ListControl::Library, 0, ListControl::Buttons, 0, false);
           }},
          {"Image cell chooser",
           [](DragFixture& f, const std::string& big) {
             f.ui.choices = {big};
             ChooseImageFile(f.editor, 0);
           }},
      };
  for (const auto& [way, bringIn] : ways) {
    DragFixture f;
    const std::string big =
        SavePicture(MakeStrip(8, 6, {kGreen}, kCorner), f.pictures.File("big.bmp"));
    f.ui.answers = {true};
    bringIn(f, big);
    ASSERT_EQ(f.ui.shown.size(), 1u) << way;
    EXPECT_EQ(f.ui.shown[0].kind, MessageKind::Question) << way;
    const auto named = std::find_if(
        f.editor.Document().Entries().begin(), f.editor.Document().Entries().end(),
        [&](const ButtonEntry& e) { return IsTempCopyOf(e.ImageFile, f.Work(), "big"); });
    ASSERT_NE(named, f.editor.Document().Entries().end())
        << way << ": the entry names the resized copy";
    EXPECT_EQ(named->Command, named->IsNew ? "ID_BUTTON_BIG" : "K")
        << way << ": a new button is named after the file chosen";
  }
}

TEST(ChooseImageFile, AChosenFileBecomesTheEntrysPicture) {
  DragFixture f;
  const std::string picture =
      SavePicture(MakeStrip(4, 3, {kGreen}, kCorner), f.pictures.File("g.bmp"));
  f.ui.choices = {std::nullopt, picture};
  ChooseImageFile(f.editor, 0);
  EXPECT_EQ(f.editor.Document().Entries()[0].ImageFile, f.pictures.File("red.bmp")) << "cancelled";
  ChooseImageFile(f.editor, 0);
  EXPECT_EQ(f.editor.Document().Entries()[0],
            (ButtonEntry{"K", EntryKind::Button, picture, 0, false}));
  EXPECT_EQ(f.editor.Rows().At(0).image, picture);
  ChooseImageFile(f.editor, -1);
  EXPECT_TRUE(f.ui.choices.empty());
}

}  // namespace
}  // namespace morvane
