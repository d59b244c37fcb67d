#include "editing/image_resize.h"

#include <gtest/gtest.h>

#include "base/paths.h"
#include "editor_fixture.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/picture_loading.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

using imagekit::Picture;
using imagekit::Rgb;
using test::EditorFixture;
using test::IsTempCopyOf;
using test::ReadBytes;
using test::TempDir;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Each pixel tells where it came from: red x * 4, green y * 4.
Picture Coordinates(int width, int height) {
  // Width and height may be at most 64: 63 * 4 = 252 still fits in a byte, while 64 * 4 = 256
  // would wrap to 0 and look like the first pixel.
  Picture picture(width, height, 24);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.SetPixelColour(
          x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 0});
    }
  }
  return picture;
}

// Three 16-pixel bands side by side.
Picture Bands() {
  Picture picture(48, 16, 24);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 48; ++x)
      picture.SetPixelColour(x, y, x < 16 ? kRed : x < 32 ? kGreen : kBlue);
  }
  return picture;
}

struct ImageResize : testing::Test {
  EditorFixture f;
  Editor& editor = f.editor;
  TempDir sources;

  void SetButtonSize(int width, int height) {
    test::SetToolbar(editor, width, height, editor.Document().Entries());
  }
  // A picture file outside the temp folder; its name need not tell its format.
  std::string Source(const std::string& name, const Picture& picture) {
    const std::string path = sources.File(name);
    EXPECT_TRUE(imagekit::SaveBmp(picture, path));
    return path;
  }
};

TEST_F(ImageResize, CopyGoesToTheWorkFolderAsBmpNamedAfterTheSource) {
  SetButtonSize(16, 15);
  const std::string source = Source("open.png", Coordinates(32, 32));
  const std::string before = ReadBytes(source);

  const auto copy = ResizeImageFile(editor, source);
  ASSERT_TRUE(copy);
  const std::string name = FileNameOf(*copy);
  EXPECT_EQ(f.WorkFile(name), *copy);
  EXPECT_EQ(name.rfind("open~", 0), 0u) << name;
  EXPECT_EQ(name.substr(name.size() - 4), ".bmp");
  EXPECT_EQ(ReadBytes(*copy).substr(0, 2), "BM");
  EXPECT_EQ(ReadBytes(source), before);

  const auto resized = imagekit::LoadPicture(*copy);
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->Width(), 16);
  EXPECT_EQ(resized->Height(), 15);
  EXPECT_EQ(resized->BitsPerPixel(), 24);
  // Target (x, y) takes source (x * 2, trunc(y * 32 / 15)).
  EXPECT_EQ(resized->PixelColour(0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(resized->PixelColour(15, 14), (Rgb{30 * 4, 29 * 4, 0}));
  EXPECT_EQ(resized->PixelColour(7, 7), (Rgb{14 * 4, 14 * 4, 0}));
}

TEST_F(ImageResize, WiderPictureIsSqueezedNotCropped) {
  SetButtonSize(16, 16);
  const auto copy = ResizeImageFile(editor, Source("bands.bmp", Bands()));
  ASSERT_TRUE(copy);
  const auto resized = imagekit::LoadPicture(*copy);
  ASSERT_TRUE(resized);
  ASSERT_EQ(resized->Width(), 16);
  for (int x = 0; x < 16; ++x) {
    // Target x takes source x * 3: 5 gives 15, the last red pixel, 6 gives 18 in green, and 11
    // gives 33 in blue. Cropping to 16 pixels would show red alone.
    EXPECT_EQ(resized->PixelColour(x, 8), x <= 5 ? kRed : x <= 10 ? kGreen : kBlue) << x;
  }
}

// An uncompressed 32-bit TGA, bottom-up: red pixels, the first of them fully transparent.
std::string RedTgaWithTransparentCorner(int width) {
  // Built from a list of bytes, so the zeros become part of the string instead of ending it.
  std::string bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The width is stored through a single char, so it must stay below 256.
  bytes += {static_cast<char>(width), 0, 1, 0, 32, 8};
  for (int x = 0; x < width; ++x) bytes += {0, 0, '\xff', x == 0 ? '\0' : '\xff'};
  return bytes;
}

TEST_F(ImageResize, TransparentPixelsTakeTheImportBackground) {
  SetButtonSize(2, 1);
  editor.Window().importBackground = kGreen;
  const auto copy =
      ResizeImageFile(editor, sources.Write("icon.tga", RedTgaWithTransparentCorner(4)));
  ASSERT_TRUE(copy);
  const auto resized = imagekit::LoadPicture(*copy);
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->PixelColour(0, 0), kGreen);
  EXPECT_EQ(resized->PixelColour(1, 0), kRed);
}

TEST_F(ImageResize, EverySourceHasACopyOfItsOwn) {
  SetButtonSize(4, 3);
  TempDir other;
  const std::string first = Source("open.png", test::MakeStrip(4, 3, {kRed}, kBlue));
  const std::string second = other.File("open.png");
  ASSERT_TRUE(imagekit::SaveBmp(test::MakeStrip(4, 3, {kGreen}, kBlue), second));
  // A per-button file, and a library picture of the same name.
  const std::string button = f.WorkFile("ID_OPEN.bmp");
  ASSERT_TRUE(imagekit::SaveBmp(test::MakeStrip(4, 3, {kBlue}, kBlue), button));
  const std::string library = Source("ID_OPEN.bmp", test::MakeStrip(4, 3, {kRed}, kBlue));

  const auto firstCopy = ResizeImageFile(editor, first);
  const auto secondCopy = ResizeImageFile(editor, second);
  const auto libraryCopy = ResizeImageFile(editor, library);
  ASSERT_TRUE(firstCopy && secondCopy && libraryCopy);
  EXPECT_NE(*firstCopy, *secondCopy);
  EXPECT_NE(*libraryCopy, button);
  EXPECT_EQ(imagekit::LoadPicture(*firstCopy)->PixelColour(1, 1), kRed);
  EXPECT_EQ(imagekit::LoadPicture(*secondCopy)->PixelColour(1, 1), kGreen);
  EXPECT_EQ(imagekit::LoadPicture(button)->PixelColour(1, 1), kBlue);
  EXPECT_EQ(ResizeImageFile(editor, first), firstCopy) << "resizing again reuses the copy";
}

TEST_F(ImageResize, UnreadablePictureGivesNoCopy) {
  SetButtonSize(16, 15);
  const std::string text = sources.Write("notes.bmp", "not a picture");
  EXPECT_FALSE(ResizeImageFile(editor, text));
  EXPECT_FALSE(ResizeImageFile(editor, sources.File("missing.bmp")));
  for (const auto& file : std::filesystem::directory_iterator(f.Work())) {
    EXPECT_NE(file.path().extension(), ".bmp") << file.path();
  }
}

// A picture larger than the 4 x 3 button is resized only when the person agrees; a smaller one
// is said to be centred.
TEST_F(ImageResize, OfferResizeAsksAboutLargerPicturesAndTellsOfSmallerOnes) {
  struct Case {
    const char* name;
    int width;
    int height;
    bool autoResize;
    bool answer;
    std::vector<ScriptedUi::Shown> shown;
    bool resized;
  };
  const auto question = [](const std::string& size) {
    return ScriptedUi::Shown{MessageKind::Question,
                             "big.bmp (" + size +
                                 ") is larger than the button (4 x 3).\n"
                                 "Resize it to the button? No uses its top left part."};
  };
  const Case cases[] = {
      {"larger, resized", 8, 6, false, true, {question("8 x 6")}, true},
      {"larger, kept", 8, 6, false, false, {question("8 x 6")}, false},
      {"wider only", 8, 3, false, true, {question("8 x 3")}, true},
      {"taller only", 4, 6, false, true, {question("4 x 6")}, true},
      {"wider and shorter", 8, 2, false, true, {question("8 x 2")}, true},
      {"button size", 4, 3, false, true, {}, false},
      {"smaller",
       2,
       2,
       false,
       true,
       {{MessageKind::Information,
         "big.bmp (2 x 2) is smaller than the button (4 x 3): it is placed in the middle."}},
       false},
      {"auto-resize on: the import resizes it", 8, 6, true, true, {}, false},
  };
  for (const Case& c : cases) {
    EditorFixture fixture;
    Editor& e = fixture.editor;
    test::SetToolbar(e, 4, 3);
    e.Options().autoResize = c.autoResize;
    fixture.ui.answers = {c.answer};
    const std::string source = Source("big.bmp", Coordinates(c.width, c.height));
    const std::string chosen = OfferResize(e, source);
    EXPECT_EQ(fixture.ui.shown, c.shown) << c.name;
    if (c.resized) {
      EXPECT_TRUE(IsTempCopyOf(chosen, fixture.Work(), "big")) << c.name << ": " << chosen;
    } else {
      EXPECT_EQ(chosen, source) << c.name;
    }
    const auto picture = imagekit::LoadPicture(chosen);
    ASSERT_TRUE(picture) << c.name;
    EXPECT_EQ(picture->Width(), c.resized ? 4 : c.width) << c.name;
  }
}

struct ResizeCommand : ImageResize {
  std::string source;

  void SetUp() override {
    SetButtonSize(16, 15);
    source = Source("open.png", Coordinates(32, 32));
    test::SetEntries(editor, {{"ID_OPEN", EntryKind::Button, source, 0, true},
                              {"", EntryKind::Separator, "", -1, false}});
    editor.Rows().Append({kButtonKind, "ID_OPEN", source, 0});
    editor.Rows().Append({kSeparatorKind, "", "", -1});
  }
};

TEST_F(ResizeCommand, SelectedRowAndItsEntryNameTheCopyUntilTheNextRefresh) {
  editor.Rows().Select(0);
  ResizeSelectedImage(editor);
  const std::string copy = editor.Document().Entries()[0].ImageFile;
  EXPECT_EQ(FolderOfFile(copy), f.Work());
  EXPECT_EQ(editor.Rows().At(0), (ButtonRow{kButtonKind, "ID_OPEN", copy, 0}));
  EXPECT_EQ(editor.Document().Entries()[0].ImageFile, copy);
  EXPECT_EQ(editor.Document().Entries()[0].ImageIndex, 0);

  // Again: the copy is its own source and is replaced in place.
  SetButtonSize(8, 8);
  ResizeSelectedImage(editor);
  EXPECT_EQ(editor.Rows().At(0).image, copy);
  const auto resized = imagekit::LoadPicture(copy);
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->Width(), 8);
  EXPECT_EQ(resized->Height(), 8);
  EXPECT_TRUE(f.ui.shown.empty());
}

TEST_F(ResizeCommand, NothingWithoutASelectedPictureRow) {
  const std::vector<ButtonEntry> entries = editor.Document().Entries();
  const std::vector<ButtonRow> rows = editor.Rows().All();
  for (int selected : {-1, 1}) {
    SCOPED_TRACE(selected);
    editor.Rows().Select(selected);
    ResizeSelectedImage(editor);
    EXPECT_EQ(editor.Document().Entries(), entries);
    EXPECT_EQ(editor.Rows().All(), rows);
    EXPECT_TRUE(std::filesystem::is_empty(f.temp.Path()));
  }
}

TEST_F(ResizeCommand, AnSvgIsLeftAsItIsDrawnAtTheButtonsSize) {
  const std::string svg = sources.Write(
      "open.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"/>");
  std::vector<ButtonEntry> entries = editor.Document().Entries();
  entries[0].ImageFile = svg;
  test::SetEntries(editor, entries);
  editor.Rows().At(0).image = svg;
  editor.Rows().Select(0);
  ResizeSelectedImage(editor);
  EXPECT_EQ(editor.Rows().At(0).image, svg);
  EXPECT_EQ(editor.Document().Entries()[0].ImageFile, svg);
  EXPECT_TRUE(std::filesystem::is_empty(f.temp.Path())) << "no copy written";
  EXPECT_EQ(OfferResize(editor, svg), svg);
  EXPECT_TRUE(f.ui.shown.empty()) << "nothing asked: it fits any button";
}

TEST_F(ResizeCommand, UnreadablePictureLeavesRowAndEntry) {
  const std::string missing = sources.File("gone.bmp");
  editor.Rows().At(0).image = missing;
  editor.Rows().Select(0);
  ResizeSelectedImage(editor);
  EXPECT_EQ(editor.Rows().At(0).image, missing);
  EXPECT_EQ(editor.Document().Entries()[0].ImageFile, source);
  EXPECT_TRUE(f.ui.shown.empty());
}

}  // namespace
}  // namespace morvane
