/*
 * Works the picture editor dialog with mouse strokes, keys and wheel turns on a picture of four by
 * four pixels, then compares the outcome with small text drawings. The fixture turns picture
 * pixels into canvas positions, so strokes land correctly at the current zoom. Edits stay inside
 * the dialog until OK, after which Result() holds the picture; cancelling leaves it empty. Pixel
 * rows count from the bottom while the drawings list the top row first, so row 0 is the last
 * string. Display checks grab the canvas and the previews as images and read single pixels.
 */
#include "app/dlg_picture_editor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "app/picture_colour_palette.h"
#include "app/picture_edit_canvas.h"
#include "app/picture_preview.h"
#include "app/qt_picture.h"
#include "pixel_art.h"

namespace morvane {
namespace {

using imagekit::PixelPoint;
using test::Art;
using test::FromArt;
using test::ToArt;

constexpr int kRedCell = 9;  // in the order of the standard colours

// The dialog shown and active over a picture, as the person sees it.
class PictureEditorDialogTest : public ::testing::Test {
 protected:
  // The drawing has one letter per pixel: "." is transparent, "k" black and "r" red. The default
  // is fully transparent, so whatever appears in a result was put there by the test.
  explicit PictureEditorDialogTest(const Art& art = {"....", "....", "....", "...."})
      : dialog(FromArt(art)) {
    dialog.show();
    dialog.activateWindow();
    active = QTest::qWaitForWindowActive(&dialog);
  }

  PictureEditCanvas* Canvas() { return dialog.findChild<PictureEditCanvas*>("canvas"); }
  // The centre keeps the pointer away from the borders between pixels, whatever the zoom.
  QPoint At(PixelPoint pixel) { return Canvas()->PixelRectInView(pixel).center(); }
  // Press on the first pixel, move through the others, release on the last.
  void Stroke(Qt::MouseButton button, const std::vector<PixelPoint>& path) {
    // The move loop begins with the pixel already pressed, so a path of one pixel works as a plain
    // click. The path must not be empty.
    QTest::mousePress(Canvas(), button, {}, At(path.front()));
    for (const PixelPoint& pixel : path) QTest::mouseMove(Canvas(), At(pixel));
    QTest::mouseRelease(Canvas(), button, {}, At(path.back()));
  }
  // Keys go to the dialog and not to the canvas, so they test the dialog's shortcuts and key
  // handling.
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&dialog, static_cast<Qt::Key>(key), modifiers);
  }
  // Qt measures the wheel in eighths of a degree, and 120 is one notch of a usual mouse. Negative
  // values turn it towards the user.
  void Wheel(int angle, Qt::KeyboardModifiers modifiers) {
    const QPointF position = At({0, 0});
    QWheelEvent event(position, Canvas()->mapToGlobal(position), QPoint(), QPoint(0, angle),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Canvas(), &event);
  }
  void Press(QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
  }
  // Expects a confirmed dialog. Without a result the failure is recorded and an empty drawing
  // returned, so that an empty optional is not dereferenced.
  Art Result() {
    EXPECT_TRUE(dialog.Result().has_value());
    return dialog.Result() ? ToArt(*dialog.Result()) : Art{};
  }
  QImage Shown() { return Canvas()->grab().toImage(); }

  CDlgPictureEditor dialog;
  bool active = false;
};

TEST_F(PictureEditorDialogTest, BothMouseButtonsPaintThroughTheCoreAndOKReturnsThePicture) {
  ASSERT_TRUE(active);
  // The pointer jumps from column 0 to column 3 with no stop between, yet the whole row must be
  // painted: the stroke joins its points.
  Stroke(Qt::LeftButton, {{0, 0}, {3, 0}});  // black on the left button at start
  auto* palette = dialog.findChild<PictureColourPalette*>("palette");
  // A right click in the palette sets the colour for the right button, and the left one keeps its
  // black.
  QTest::mouseClick(palette, Qt::RightButton, {}, palette->CellRect(kRedCell).center());
  Stroke(Qt::RightButton, {{3, 3}, {1, 3}});
  EXPECT_FALSE(dialog.Result());
  Press(QDialogButtonBox::Ok);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The black stroke along row 0 is the bottom string and the red one along row 3 the top string.
  // The red stroke stopped at column 1, so column 0 stays clear.
  EXPECT_EQ(Result(), (Art{".rrr", "....", "....", "kkkk"}));
}

TEST_F(PictureEditorDialogTest, CancelReturnsNothing) {
  ASSERT_TRUE(active);
  Stroke(Qt::LeftButton, {{0, 0}});
  Press(QDialogButtonBox::Cancel);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.Result());
}

TEST_F(PictureEditorDialogTest, UndoAndRedoKeysStepThroughTheEditorsHistory) {
  ASSERT_TRUE(active);
  Stroke(Qt::LeftButton, {{0, 0}});
  Stroke(Qt::LeftButton, {{1, 0}});
  Stroke(Qt::LeftButton, {{2, 0}});
  // Three strokes, two undos and one redo leave two strokes: the pixels in columns 0 and 1 remain
  // and the one in column 2 is gone.
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  Press(QDialogButtonBox::Ok);
  EXPECT_EQ(Result(), (Art{"....", "....", "....", "kk.."}));
}

struct ToolKey {
  const char* action;
  Qt::Key key;
  const char* shown;
};

void PrintTo(const ToolKey& c, std::ostream* out) {
  *out << c.action;
}

class ToolShortcuts : public PictureEditorDialogTest,
                      public ::testing::WithParamInterface<ToolKey> {};

TEST_P(ToolShortcuts, OneLetterChoosesTheToolAndItsTooltipSaysWhich) {
  ASSERT_TRUE(active);
  auto* action = dialog.findChild<QAction*>(GetParam().action);
  ASSERT_TRUE(action);
  EXPECT_TRUE(action->toolTip().endsWith(QString("(%1)").arg(GetParam().shown)))
      << action->toolTip().toStdString();
  // Another tool is chosen first, so the check below cannot pass merely because the tool was
  // already active. P serves for this, except for the pencil itself, which starts from S.
  Key(GetParam().key == Qt::Key_P ? Qt::Key_S : Qt::Key_P);  // start from another tool
  EXPECT_FALSE(action->isChecked());
  Key(GetParam().key);
  EXPECT_TRUE(action->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolShortcuts,
                         ::testing::Values(ToolKey{"toolPencil", Qt::Key_P, "P"},
                                           ToolKey{"toolLine", Qt::Key_L, "L"},
                                           ToolKey{"toolRectangle", Qt::Key_R, "R"},
                                           ToolKey{"toolFilledRectangle", Qt::Key_F, "F"},
                                           ToolKey{"toolFloodFill", Qt::Key_G, "G"},
                                           ToolKey{"toolColourPicker", Qt::Key_I, "I"},
                                           ToolKey{"toolEraser", Qt::Key_E, "E"},
                                           ToolKey{"toolSelect", Qt::Key_S, "S"}),
                         [](const auto& info) { return std::string(info.param.action); });

TEST_F(PictureEditorDialogTest, AClipboardPictureIsPastedAsASelectionTheArrowKeysMove) {
  ASSERT_TRUE(active);
  QImage copied(2, 1, QImage::Format_ARGB32);
  // One red pixel and one transparent pixel beside it. The transparent one must leave no mark in
  // the result.
  copied.setPixel(0, 0, qRgba(255, 0, 0, 255));
  copied.setPixel(1, 0, qRgba(0, 0, 0, 0));
  QApplication::clipboard()->setImage(copied);
  Key(Qt::Key_V, Qt::ControlModifier);
  // Pasting switches to the selection tool, and the pasted picture is the selection that the arrow
  // keys then move.
  EXPECT_TRUE(dialog.findChild<QAction*>("toolSelect")->isChecked());
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Press(QDialogButtonBox::Ok);
  // The paste starts in the top left corner, so one step right and one down put the red pixel in
  // the second column of the second row. OK includes it although the selection was not let go
  // first.
  EXPECT_EQ(Result(), (Art{"....", ".r..", "....", "...."}));
}

TEST_F(PictureEditorDialogTest, EscapeLetsGoOfTheSelectionBeforeItCancels) {
  ASSERT_TRUE(active);
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  // The disabled delete command shows that the first Escape dropped the selection made by Ctrl+A,
  // while the dialog stayed open.
  EXPECT_FALSE(dialog.findChild<QAction*>("commandDelete")->isEnabled()) << "nothing selected";
  Key(Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.Result());
}

TEST_F(PictureEditorDialogTest, CopyPutsTheSelectionOnTheClipboard) {
  ASSERT_TRUE(active);
  Stroke(Qt::LeftButton, {{1, 1}});
  Key(Qt::Key_S);
  // With the selection tool active, the same drag marks a rectangle from corner to corner, both
  // included, which gives 2 by 2 pixels.
  Stroke(Qt::LeftButton, {{0, 0}, {1, 1}});
  Key(Qt::Key_C, Qt::ControlModifier);
  // The clipboard may hand back another pixel format, so the image is converted before its alpha
  // is read.
  const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(copied.size(), QSize(2, 2));
  // QImage counts rows from the top. The painted pixel at column 1, row 1 of the picture is
  // therefore at (1, 0) in the copy, and the untouched pixel at column 0, row 0 is at (0, 1).
  EXPECT_EQ(copied.pixel(1, 0), qRgba(0, 0, 0, 255));
  EXPECT_EQ(qAlpha(copied.pixel(0, 1)), 0);
}

TEST_F(PictureEditorDialogTest, TransparentPixelsShowAsACheckerPaintedOnesAsTheirColour) {
  ASSERT_TRUE(active);
  Stroke(Qt::LeftButton, {{1, 0}});
  const QImage shown = Shown();
  // One untouched pixel and its painted neighbour, so both kinds are read from the same grab. The
  // offsets of 2 below step past the grid line at a pixel's edge.
  const QRect clear = Canvas()->PixelRectInView({0, 0});
  const QRect painted = Canvas()->PixelRectInView({1, 0});
  // Within one transparent pixel, the checker's squares alternate.
  EXPECT_NE(shown.pixel(clear.topLeft() + QPoint(2, 2)),
            shown.pixel(clear.topLeft() + QPoint(clear.width() / 2 + 2, 2)));
  EXPECT_EQ(shown.pixel(painted.center()), qRgb(0, 0, 0));
  // A spot near the corner is read as well as the centre, to show that no checker square is left
  // under the paint.
  EXPECT_EQ(shown.pixel(painted.topLeft() + QPoint(2, 2)), qRgb(0, 0, 0));
  auto* actual = dialog.findChild<PicturePreview*>("preview1x");
  auto* twice = dialog.findChild<PicturePreview*>("preview2x");
  EXPECT_EQ(actual->size(), QSize(4, 4));
  EXPECT_EQ(twice->size(), QSize(8, 8));
  // At double size, column 1 covers x from 2 to 3, and the bottom row covers y from 6 to 7.
  EXPECT_EQ(twice->grab().toImage().pixel(3, 7), qRgb(0, 0, 0));
}

class OpaquePictureDialogTest : public PictureEditorDialogTest {
 protected:
  // With the picture red all over, a spot on the canvas in another colour must come from the grid.
  OpaquePictureDialogTest() : PictureEditorDialogTest({"rrrr", "rrrr", "rrrr", "rrrr"}) {}
};

TEST_F(OpaquePictureDialogTest, CtrlWheelZoomsAndTheGridShowsFromFourTimes) {
  ASSERT_TRUE(active);
  // The starting zoom is read from the canvas because it is fitted to the space available. It has
  // to be at least 4 for the grid to be visible.
  const int fitted = Canvas()->Zoom();
  ASSERT_GE(fitted, 4);
  const QImage atFit = Shown();
  EXPECT_EQ(atFit.pixel(fitted / 2, fitted / 2), qRgb(255, 0, 0));
  // The column at x = fitted is the first one of the second pixel, which is where the line is
  // drawn.
  EXPECT_NE(atFit.pixel(fitted, fitted / 2), qRgb(255, 0, 0)) << "a grid line between pixels";
  Wheel(120, Qt::NoModifier);
  EXPECT_EQ(Canvas()->Zoom(), fitted) << "without Ctrl the wheel scrolls";
  Wheel(-120, Qt::ControlModifier);
  EXPECT_LT(Canvas()->Zoom(), fitted);
  EXPECT_EQ(Canvas()->size(), QSize(4, 4) * Canvas()->Zoom());
  // Ten notches in a single event, enough to bring the zoom down to 2.
  Wheel(-120 * 10, Qt::ControlModifier);
  ASSERT_EQ(Canvas()->Zoom(), 2);
  // At 2x the second pixel begins at x = 2, the place where a grid line would be, and it shows
  // plain red.
  EXPECT_EQ(Shown().pixel(2, 1), qRgb(255, 0, 0)) << "no grid at 2x";
}

}  // namespace
}  // namespace morvane
