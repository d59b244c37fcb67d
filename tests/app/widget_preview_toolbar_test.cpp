/*
 * Tests the preview toolbar as a widget on its own: its geometry, its painting and the dragging of
 * buttons. The fixture draws a PreviewState with its pictures into the toolbar, and the tests send
 * mouse events at points taken from ButtonRect. They read the outcome from buttonMoved, HitTest or
 * a grabbed image. Since positions come from what was drawn last, Draw must run before a rectangle
 * is asked for.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "app/preview_toolbar.h"
#include "picture_fixture.h"

namespace morvane {
namespace {

// Positions in preview.buttons. For the first four the same number is also the picture's index.
constexpr int kK = 0;
constexpr int kL = 1;
constexpr int kM = 2;
constexpr int kN = 3;
constexpr int kSeparator = 4;

// The buttons K, L, M, N with 16 x 15 pictures of their own colours, then a separator.
class PreviewToolbarTest : public ::testing::Test {
 protected:
  PreviewToolbarTest() {
    images.emplace(16, 15);
    images->Add(test::MakeStrip(16, 15, {test::kRed, test::kGreen, test::kBlue, test::kCorner},
                                imagekit::Rgb{0, 0, 0}));
    preview.visible = true;
    preview.pictureWidth = 16;
    preview.pictureHeight = 15;
    for (int picture = 0; picture < 4; ++picture) preview.buttons.push_back({false, picture});
    // The separator takes a position like a button but has no picture, hence -1.
    preview.buttons.push_back({true, -1});
    toolbar.resize(300, 30);
    toolbar.Draw(preview, images);
  }

  // Presses on a button's centre, leaves the drag distance, goes to the pointer and releases.
  void Drag(int from, const QPoint& to) {
    const QPoint start = toolbar.ButtonRect(from).center();
    QTest::mousePress(&toolbar, Qt::LeftButton, {}, start);
    // Moves straight down by one pixel more than the drag distance, which starts the drag without
    // changing the horizontal position.
    QTest::mouseMove(&toolbar, start + QPoint(0, QApplication::startDragDistance() + 1));
    QTest::mouseMove(&toolbar, to);
    QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, to);
  }
  // The half of a button under the pointer decides whether the drop goes before or after it. Four
  // pixels from the centre stays well inside a button 23 wide.
  QPoint LeftHalf(int index) const { return toolbar.ButtonRect(index).center() - QPoint(4, 0); }
  QPoint RightHalf(int index) const { return toolbar.ButtonRect(index).center() + QPoint(4, 0); }

  std::optional<imagekit::ImageList> images;
  PreviewState preview;
  PreviewToolbar toolbar;
};

TEST_F(PreviewToolbarTest, ButtonsAreTheirPictureAndABorderAndSeparatorsAreGaps) {
  PreviewToolbar fresh;
  EXPECT_TRUE(fresh.isHidden());
  EXPECT_FALSE(toolbar.isHidden());
  EXPECT_EQ(toolbar.size(), QSize(300, 30));
  // The border adds 7 to the picture's width and 6 to its height: 16 + 7 = 23 and 15 + 6 = 21.
  EXPECT_EQ(toolbar.ButtonRect(kK).size(), QSize(23, 21));
  EXPECT_EQ(toolbar.ButtonRect(kL).left(), toolbar.ButtonRect(kK).right() + 1);
  EXPECT_EQ(toolbar.ButtonRect(kSeparator).width(), 8);
  EXPECT_EQ(toolbar.HitTest(toolbar.ButtonRect(kM).center()), kM);
  EXPECT_EQ(toolbar.HitTest(toolbar.ButtonRect(kSeparator).center()), -1);
  // Four buttons and the separator take 4 * 23 + 8 = 100 pixels, so 295 is far beyond the last of
  // them.
  EXPECT_EQ(toolbar.HitTest(QPoint(295, 10)), -1);

  const QImage shot = toolbar.grab().toImage();
  for (const auto& [index, colour] : {std::pair{kK, test::kRed}, std::pair{kM, test::kBlue}}) {
    // The picture begins 3 pixels inside the button; 8 and 7 more lead to the middle of its 16 x
    // 15 area.
    const QPoint inside = toolbar.ButtonRect(index).topLeft() + QPoint(3 + 8, 3 + 7);
    EXPECT_EQ(shot.pixelColor(inside), QColor(colour.r, colour.g, colour.b)) << index;
  }
}

// The second number is the position after the button was taken out. K dropped behind M aims at gap
// 3, which becomes 2 because K no longer counts; N dropped before L aims at gap 1 and keeps it, as
// N came from further right. A drop that changes nothing, or hits the separator or empty space,
// sends no signal.
TEST_F(PreviewToolbarTest, ADragReportsTheMoveWhereTheBarWasShown) {
  struct Case {
    const char* name;
    int from;
    QPoint to;
    std::optional<std::pair<int, int>> moved;
  };
  for (const Case& c :
       {Case{"K to right half of M", kK, RightHalf(kM), std::pair{0, 2}},
        Case{"K to left half of M", kK, LeftHalf(kM), std::pair{0, 1}},
        Case{"N to left half of L", kN, LeftHalf(kL), std::pair{3, 1}},
        Case{"N to right half of L", kN, RightHalf(kL), std::pair{3, 2}},
        Case{"K on its own place", kK, RightHalf(kK), std::nullopt},
        Case{"K on the separator", kK, toolbar.ButtonRect(kSeparator).center(), std::nullopt},
        Case{"K beyond the last button", kK, QPoint(295, 10), std::nullopt},
        Case{"from the separator", kSeparator, RightHalf(kM), std::nullopt}}) {
    QSignalSpy moved(&toolbar, &PreviewToolbar::buttonMoved);
    Drag(c.from, c.to);
    ASSERT_EQ(moved.count(), c.moved ? 1 : 0) << c.name;
    if (c.moved) {
      EXPECT_EQ(moved[0], (QVariantList{c.moved->first, c.moved->second})) << c.name;
    }
  }
}

TEST_F(PreviewToolbarTest, ADrawDuringADragEndsTheDragAndAnEmptyPreviewHides) {
  toolbar.show();
  QSignalSpy moved(&toolbar, &PreviewToolbar::buttonMoved);
  const QPoint start = toolbar.ButtonRect(kN).center();
  QTest::mousePress(&toolbar, Qt::LeftButton, {}, start);
  QTest::mouseMove(&toolbar, start + QPoint(0, QApplication::startDragDistance() + 1));
  // The new state keeps only K, so the button being dragged, at position 3, no longer exists. The
  // painting, move and release that follow must not use the old position.
  PreviewState fewer = preview;
  fewer.buttons.resize(1);
  toolbar.Draw(fewer, images);
  toolbar.grab();  // paints with the drag's old button gone
  QTest::mouseMove(&toolbar, RightHalf(kK));
  QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, RightHalf(kK));
  EXPECT_EQ(moved.count(), 0);

  // A default PreviewState is not visible and has no buttons, so the toolbar hides and no point
  // hits anything.
  toolbar.Draw(PreviewState{}, images);
  EXPECT_TRUE(toolbar.isHidden());
  EXPECT_EQ(toolbar.HitTest(RightHalf(kK)), -1);
}

TEST_F(PreviewToolbarTest, AClickWithoutMovingReportsNothing) {
  QSignalSpy moved(&toolbar, &PreviewToolbar::buttonMoved);
  QTest::mouseClick(&toolbar, Qt::LeftButton, {}, RightHalf(kK));
  // Exactly the drag distance away, which still counts as a click.
  const QPoint nearby = RightHalf(kK) + QPoint(QApplication::startDragDistance(), 0);
  QTest::mousePress(&toolbar, Qt::LeftButton, {}, RightHalf(kK));
  QTest::mouseMove(&toolbar, nearby);
  QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, nearby);
  EXPECT_EQ(moved.count(), 0);
}

TEST_F(PreviewToolbarTest, TheBarIsDrawnAtTheEdgeTheButtonWillLandAt) {
  toolbar.show();
  const QPoint start = toolbar.ButtonRect(kK).center();
  QTest::mousePress(&toolbar, Qt::LeftButton, {}, start);
  QTest::mouseMove(&toolbar, start + QPoint(0, QApplication::startDragDistance() + 1));
  QTest::mouseMove(&toolbar, RightHalf(kM));
  const QImage shot = toolbar.grab().toImage();
  const QRect m = toolbar.ButtonRect(kM);
  const QColor bar = toolbar.palette().color(QPalette::Highlight);
  // The bar is four pixels wide, from the last column of M to three beyond it, and as high as the
  // button, so its top and bottom rows are checked.
  for (int x = m.right() - 1 + 1; x < m.right() + 1 + 3; ++x) {
    EXPECT_EQ(shot.pixelColor(x, m.top()), bar) << x;
    EXPECT_EQ(shot.pixelColor(x, m.bottom()), bar) << x;
  }
  EXPECT_NE(shot.pixelColor(m.left() + 1, m.top() + 1), bar);
  QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, RightHalf(kM));
  // The release must also remove the bar, so a column it covered is looked at again.
  EXPECT_NE(toolbar.grab().toImage().pixelColor(m.right() + 1, m.top() + 5), bar);
}

}  // namespace
}  // namespace morvane
