/*
 * Drives a PictureEditor with mouse strokes and commands, then compares the picture it shows with
 * one written as rows of letters. Most checks are rows of three tables run by one parameterised
 * test: EditorOn builds an editor from the picture before, the row's action works on it, and
 * Composed() has to match the picture after. The separate tests at the end look at state that a
 * picture cannot show, such as the button colours, the selection rectangle and the undo history.
 * Strokes follow one order, Press, then Drag, then Release, because the editor treats the span
 * between Press and Release as one action.
 */
#include "editing/picture_editor.h"

#include <gtest/gtest.h>

#include <functional>

#include "pixel_art.h"

namespace morvane {
namespace {

using imagekit::Ink;
using imagekit::PixelPoint;
using imagekit::PixelRect;
using test::Art;
using test::FromArt;
using test::ToArt;

// Inks carry transparency as well as colour. In the pictures below these three read as r, b and s,
// while a dot is a transparent pixel.
const Ink kRed = imagekit::OpaqueInk({255, 0, 0});
const Ink kBlue = imagekit::OpaqueInk({0, 0, 255});
const Ink kSilver = imagekit::OpaqueInk({192, 192, 192});

// Press at the first point, drag through the others, release at the last.
void Stroke(PictureEditor& editor, PaintButton button, const std::vector<PixelPoint>& path) {
  // The path needs at least one point, since front() and back() of an empty vector are undefined.
  // A path of one point is a click: the loop does not run, and Press and Release get the same
  // point.
  editor.Press(button, path.front());
  for (std::size_t i = 1; i < path.size(); ++i) editor.Drag(path[i]);
  // The last point has already been sent as a Drag when the path has more than one, so a tool gets
  // the end point twice and must not act on it twice.
  editor.Release(path.back());
}

// Red on the left button, blue on the right, then the given tool.
PictureEditor EditorOn(const Art& art, PictureTool tool) {
  PictureEditor editor(FromArt(art));
  // The two buttons get different colours so that the result tells which button's ink a tool used.
  editor.SetColour(PaintButton::Left, kRed);
  editor.SetColour(PaintButton::Right, kBlue);
  editor.SetTool(tool);
  return editor;
}

// Points count rows from the bottom: in a picture of four rows, y = 3 is the first row written.
struct EditCase {
  // Becomes the end of the test's name through the lambdas below, so it must be unique within its
  // table and hold only letters, digits and underscores.
  const char* name;
  Art before;
  // Chosen before act runs. The action may still change it, as DrawingDropsTheSelectionFirst does.
  PictureTool tool;
  // Takes the editor by reference, so its strokes reach the same editor the test then looks at. It
  // may hold expectations of its own for what the picture does not show, such as a returned false.
  std::function<void(PictureEditor&)> act;
  Art after;  // what the editor shows
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would dump the bytes of the struct instead of the name.
void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.name;
}

// Holds no state; it only ties the three tables below to the one test body.
class Tools : public ::testing::TestWithParam<EditCase> {};

TEST_P(Tools, ShowThePictureAfterward) {
  const EditCase& c = GetParam();
  PictureEditor editor = EditorOn(c.before, c.tool);
  c.act(editor);
  // Composed() includes a selection that still floats above the picture, so a case may end without
  // Deselect, as ArrowKeysMoveTheSelection does.
  EXPECT_EQ(ToArt(editor.Composed()), c.after);
}

const Art kEmpty{"....", "....", "....", "...."};
// In coordinates: w at (1, 1), s at (2, 1), s at (1, 2) and k at (2, 2). The empty border leaves
// room to move the square by one pixel in each direction.
const Art kSquare{"....", ".sk.", ".ws.", "...."};

INSTANTIATE_TEST_SUITE_P(
    Painting, Tools,
    ::testing::Values(
        // The mouse skips pixels when it moves fast; the stroke has no gaps.
        EditCase{"PencilJoinsTheDraggedPoints",
                 kEmpty,
                 PictureTool::Pencil,
                 [](PictureEditor& e) {
                   // Three points give seven red pixels: the row y = 0 from x = 0 to 3, then the
                   // column x = 3 up to y = 3.
                   Stroke(e, PaintButton::Left, {{0, 0}, {3, 0}, {3, 3}});
                 },
                 {"...r", "...r", "...r", "rrrr"}},
        EditCase{"RightButtonPaintsItsOwnColour",
                 kEmpty,
                 PictureTool::Pencil,
                 [](PictureEditor& e) {
                   // A click has no Drag, so a single point has to be painted too. Row y = 1 is
                   // the third one written.
                   Stroke(e, PaintButton::Right, {{1, 1}});
                 },
                 {"....", "....", ".b..", "...."}},
        // Silver may be the file's mask colour; drawn, it is a colour like any other.
        EditCase{"AnyColourStaysOpaque",
                 kEmpty,
                 PictureTool::Pencil,
                 [](PictureEditor& e) {
                   // Replaces the red that EditorOn gave the left button.
                   e.SetColour(PaintButton::Left, kSilver);
                   Stroke(e, PaintButton::Left, {{0, 3}, {1, 3}});
                 },
                 {"ss..", "....", "....", "...."}},
        EditCase{"PencilInTransparentErases",
                 {"rrr"},
                 PictureTool::Pencil,
                 [](PictureEditor& e) {
                   // The pencil puts its ink in place of the pixel. Were it blended over the old
                   // colour, transparent ink would leave the r as it was.
                   e.SetColour(PaintButton::Left, imagekit::kTransparentInk);
                   Stroke(e, PaintButton::Left, {{1, 0}});
                 },
                 {"r.r"}},
        EditCase{"EraserClearsWithEitherButton",
                 {"rrr", "rrr"},
                 PictureTool::Eraser,
                 [](PictureEditor& e) {
                   // The buttons still hold red and blue here, so the cleared pixels show that the
                   // eraser ignores both. In a picture of two rows, y = 1 is the upper one.
                   Stroke(e, PaintButton::Left, {{0, 1}});
                   Stroke(e, PaintButton::Right, {{2, 0}});
                 },
                 {".rr", "rr."}},
        // The line shown while dragging gives way to the line to where the button came up.
        EditCase{"LineFollowsTheMouse",
                 kEmpty,
                 PictureTool::Line,
                 [](PictureEditor& e) {
                   // The drag to {3, 3} shows a diagonal for a while. Had it been drawn into the
                   // picture itself, red pixels would remain in the upper rows.
                   Stroke(e, PaintButton::Left, {{0, 0}, {3, 3}, {3, 0}});
                 },
                 {"....", "....", "....", "rrrr"}},
        EditCase{"RectangleOutline",
                 kEmpty,
                 PictureTool::Rectangle,
                 [](PictureEditor& e) {
                   // Both corners belong to the rectangle: {0, 0} to {2, 2} is three pixels each
                   // way, and only (1, 1) inside stays empty.
                   Stroke(e, PaintButton::Right, {{0, 0}, {1, 1}, {2, 2}});
                 },
                 {"....", "bbb.", "b.b.", "bbb."}},
        EditCase{"FilledRectangleFromTheOtherCorner",
                 kEmpty,
                 PictureTool::FilledRectangle,
                 [](PictureEditor& e) {
                   // The press is at the upper right and the release at the lower left, so the
                   // corners must be put in order first: x from 2 to 3, y from 2 to 3.
                   Stroke(e, PaintButton::Left, {{3, 3}, {2, 2}});
                 },
                 {"..rr", "..rr", "....", "...."}},
        EditCase{"FloodFillWithTheRightButton",
                 {"..k", ".k.", "k.."},
                 PictureTool::FloodFill,
                 [](PictureEditor& e) {
                   // Starts at the top left and reaches (1, 2) and (0, 1). The black pixels touch
                   // only at their corners, yet the fill does not slip from (1, 2) to (2, 1): it
                   // spreads through sides, not diagonally.
                   Stroke(e, PaintButton::Right, {{0, 2}});
                 },
                 {"bbk", "bk.", "k.."}}),
    [](const auto& info) { return std::string(info.param.name); });

// With the select tool a first stroke marks a rectangle, and a stroke that starts inside the
// marked one moves it. Marking alone changes no pixel; the move lifts the pixels, and they float
// until they are dropped or deleted.
INSTANTIATE_TEST_SUITE_P(Selections, Tools,
                         ::testing::Values(
                             // The lifted pixels leave transparency behind them.
                             EditCase{"DraggingTheSelectionMovesItsPixels",
                                      kSquare,
                                      PictureTool::Select,
                                      [](PictureEditor& e) {
                                        Stroke(e, PaintButton::Left, {{1, 1}, {2, 2}});
                                        // Starts inside the marked square and ends one pixel right
                                        // and one down. The way from the press to the last point
                                        // counts, so the square lands at x = 2 to 3, y = 0 to 1.
                                        Stroke(e, PaintButton::Left, {{1, 1}, {2, 1}, {2, 0}});
                                        // Ends the floating state, so the case sees the moved
                                        // pixels as part of the picture.
                                        e.Deselect();
                                      },
                                      {"....", "....", "..sk", "..ws"}},
                             // Its transparent pixels let the picture under it show.
                             EditCase{"TransparentPixelsOfTheSelectionLetThePictureShow",
                                      {"r..b", "rr.b"},
                                      PictureTool::Select,
                                      [](PictureEditor& e) {
                                        Stroke(e, PaintButton::Left, {{0, 0}, {1, 1}});
                                        // Moves the square two pixels right, onto the blue column.
                                        // Its empty pixel from (1, 1) lands on (3, 1), where the b
                                        // stays; its red one from (1, 0) lands on (3, 0) and
                                        // covers the b there.
                                        Stroke(e, PaintButton::Left, {{0, 0}, {2, 0}});
                                        e.Deselect();
                                      },
                                      {"..rb", "..rr"}},
                             EditCase{"ArrowKeysMoveTheSelection",
                                      kSquare,
                                      PictureTool::Select,
                                      [](PictureEditor& e) {
                                        Stroke(e, PaintButton::Left, {{1, 2}, {2, 2}});
                                        // The two moves add up, and a positive second value goes
                                        // up: the row at (1, 2) ends at (0, 3). Only the place it
                                        // was first lifted from is empty afterwards.
                                        e.MoveSelection(-1, 0);
                                        e.MoveSelection(0, 1);
                                      },
                                      {"sk..", "....", ".ws.", "...."}},
                             EditCase{"DeleteClearsTheMarkedPixels",
                                      kSquare,
                                      PictureTool::Select,
                                      [](PictureEditor& e) {
                                        // Nothing has been moved, so the pixels are still in the
                                        // picture and are cleared there: column x = 2, rows 1 and
                                        // 2.
                                        Stroke(e, PaintButton::Left, {{2, 1}, {2, 2}});
                                        e.DeleteSelection();
                                      },
                                      {"....", ".s..", ".w..", "...."}},
                             EditCase{"DeleteDropsAMovedSelection",
                                      kSquare,
                                      PictureTool::Select,
                                      [](PictureEditor& e) {
                                        Stroke(e, PaintButton::Left, {{1, 1}, {1, 2}});
                                        // Lifts column x = 1 and floats it over column x = 2.
                                        // Deleting then throws away the floating pixels only, so k
                                        // and s underneath show again while column 1 stays empty.
                                        e.MoveSelection(1, 0);
                                        e.DeleteSelection();
                                      },
                                      {"....", "..k.", "..s.", "...."}},
                             // The pasted picture floats at the top left; the select tool moves it.
                             EditCase{"PasteFloatsAtTheTopLeft",
                                      kSquare,
                                      PictureTool::Pencil,
                                      [](PictureEditor& e) {
                                        e.Paste(FromArt({"rb", "b."}));
                                        // The case started with the pencil. Had Paste not changed
                                        // the tool, the next stroke would draw a red line instead
                                        // of moving the pasted pixels.
                                        EXPECT_EQ(e.Tool(), PictureTool::Select);
                                        // Two pixels to the right, the pasted b at the lower left
                                        // covers k at (2, 2), and the transparent pixel beside it
                                        // changes nothing.
                                        Stroke(e, PaintButton::Left, {{0, 3}, {2, 3}});
                                      },
                                      {"..rb", ".sb.", ".ws.", "...."}},
                             EditCase{"PastedPixelsOutsideThePictureAreDropped",
                                      {"..", ".."},
                                      PictureTool::Pencil,
                                      [](PictureEditor& e) {
                                        // Three by three pixels into two by two, aligned at the
                                        // top left: the last column and the bottom row fall
                                        // outside, which leaves rb over bk.
                                        e.Paste(FromArt({"rbk", "bkw", "kwr"}));
                                        e.Deselect();
                                      },
                                      {"rb", "bk"}},
                             EditCase{"DrawingDropsTheSelectionFirst",
                                      kSquare,
                                      PictureTool::Select,
                                      [](PictureEditor& e) {
                                        Stroke(e, PaintButton::Left, {{1, 1}, {1, 2}});
                                        e.MoveSelection(2, 0);
                                        // The selection still floats at x = 3 when the tool
                                        // changes. By the time the fill has run from (0, 0), its s
                                        // and w are kept there as pixels of the picture, and the
                                        // red has also filled column x = 1, which the move left
                                        // empty.
                                        e.SetTool(PictureTool::FloodFill);
                                        Stroke(e, PaintButton::Left, {{0, 0}});
                                      },
                                      {"rrrr", "rrks", "rrsw", "rrrr"}},
                             EditCase{"AClickWithoutDragSelectsNothing", kSquare,
                                      PictureTool::Select,
                                      [](PictureEditor& e) {
                                        Stroke(e, PaintButton::Left, {{0, 0}});
                                        // Press and release on one pixel do not mark a rectangle
                                        // of one by one.
                                        EXPECT_EQ(e.SelectionRect(), std::nullopt);
                                        // With nothing selected a move is refused, whereas flips
                                        // and shifts then take the whole picture.
                                        EXPECT_FALSE(e.MoveSelection(1, 0));
                                      },
                                      kSquare}),
                         [](const auto& info) { return std::string(info.param.name); });

// Wider than high and with an empty last column, so a flip or a shift shows and a quarter turn
// cannot fit.
const Art kWide{"rgb.", "kkw."};

// Without a selection a flip or a shift works on the whole picture, its transparent pixels
// included; with one it works within the marked rectangle. A quarter turn needs a square, since
// width and height change places.
INSTANTIATE_TEST_SUITE_P(
    Transforms, Tools,
    ::testing::Values(EditCase{"FlipTheWholePicture",
                               kWide,
                               PictureTool::Pencil,
                               [](PictureEditor& e) { e.FlipHorizontally(); },
                               {".bgr", ".wkk"}},
                      EditCase{"FlipVertically",
                               kWide,
                               PictureTool::Pencil,
                               [](PictureEditor& e) { e.FlipVertically(); },
                               {"kkw.", "rgb."}},
                      EditCase{"FlipOnlyTheSelection",
                               kWide,
                               PictureTool::Select,
                               [](PictureEditor& e) {
                                 // The corners are given from top left to bottom right and mark
                                 // columns 0 and 1 of both rows. rg becomes gr, kk looks the same,
                                 // and the b outside stays where it is.
                                 Stroke(e, PaintButton::Left, {{0, 1}, {1, 0}});
                                 e.FlipHorizontally();
                               },
                               {"grb.", "kkw."}},
                      EditCase{"RotateASquareSelection",
                               kSquare,
                               PictureTool::Select,
                               [](PictureEditor& e) {
                                 Stroke(e, PaintButton::Left, {{1, 1}, {2, 2}});
                                 // A clockwise turn: the left column read from the bottom, w then
                                 // s, becomes the upper row.
                                 EXPECT_TRUE(e.Rotate());
                               },
                               {"....", ".ws.", ".sk.", "...."}},
                      EditCase{"ANonSquarePictureDoesNotTurn", kWide, PictureTool::Pencil,
                               [](PictureEditor& e) {
                                 EXPECT_FALSE(e.CanRotate());
                                 EXPECT_FALSE(e.Rotate());
                               },
                               kWide},
                      EditCase{"ANonSquareSelectionDoesNotTurn", kSquare, PictureTool::Select,
                               [](PictureEditor& e) {
                                 // The picture is square but the selection is four by two, and the
                                 // selection decides.
                                 Stroke(e, PaintButton::Left, {{0, 0}, {3, 1}});
                                 EXPECT_FALSE(e.Rotate());
                               },
                               kSquare},
                      EditCase{"ShiftWrapsRound",
                               kWide,
                               PictureTool::Pencil,
                               [](PictureEditor& e) {
                                 // Left first: rgb. becomes gb.r and kkw. becomes kw.k. Then up:
                                 // the top row leaves the picture and comes back at the bottom.
                                 e.Shift(ShiftDirection::Left);
                                 e.Shift(ShiftDirection::Up);
                               },
                               {"kw.k", "gb.r"}},
                      EditCase{"ShiftTheSelection",
                               kWide,
                               PictureTool::Select,
                               [](PictureEditor& e) {
                                 // Only three pixels are marked, so b wraps to x = 0 and not past
                                 // the empty column at x = 3.
                                 Stroke(e, PaintButton::Left, {{0, 1}, {2, 1}});
                                 e.Shift(ShiftDirection::Right);
                               },
                               {"brg.", "kkw."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureEditorTest, StartsAsAWorkingPictureWithBlackAndTransparent) {
  imagekit::Picture plain(2, 1, 24);
  // Only the right pixel is set. The left one keeps the black of a new picture and must come out
  // opaque black, not transparent.
  plain.SetPixelColour(1, 0, {255, 0, 0});
  const PictureEditor editor(plain);
  EXPECT_EQ(ToArt(editor.Composed()), (Art{"kr"}));
  EXPECT_TRUE(editor.Composed().HasAlpha());
  EXPECT_EQ(editor.Tool(), PictureTool::Pencil);
  EXPECT_EQ(editor.Colour(PaintButton::Left), imagekit::OpaqueInk({0, 0, 0}));
  EXPECT_EQ(editor.Colour(PaintButton::Right), imagekit::kTransparentInk);
}

TEST(PictureEditorTest, ColourPickerTakesTheInkForThatButtonAndReturnsToTheTool) {
  PictureEditor editor = EditorOn({"s."}, PictureTool::FloodFill);
  // Chosen while the flood fill is active; that is the tool the editor has to remember and go back
  // to after one pick.
  editor.SetTool(PictureTool::ColourPicker);
  Stroke(editor, PaintButton::Right, {{0, 0}});
  EXPECT_EQ(editor.Colour(PaintButton::Right), kSilver);
  EXPECT_EQ(editor.Colour(PaintButton::Left), kRed);
  EXPECT_EQ(editor.Tool(), PictureTool::FloodFill);
  // Has to be chosen again, because the first pick has already switched back.
  editor.SetTool(PictureTool::ColourPicker);
  // An empty pixel can be picked as well and gives the transparent ink.
  Stroke(editor, PaintButton::Left, {{1, 0}});
  EXPECT_EQ(editor.Colour(PaintButton::Left), imagekit::kTransparentInk);
  // Picking changes a button's colour and not the picture, so it leaves no undo step.
  EXPECT_FALSE(editor.CanUndo());
}

TEST(PictureEditorTest, CopyGivesTheSelectedPixelsAsTheyAreNow) {
  PictureEditor editor = EditorOn(kSquare, PictureTool::Select);
  EXPECT_EQ(editor.CopySelection(), std::nullopt);
  Stroke(editor, PaintButton::Left, {{1, 1}, {2, 3}});
  // Left and bottom, then width and height: x from 1 to 2 and y from 1 to 3 make 2 by 3.
  EXPECT_EQ(editor.SelectionRect(), (PixelRect{1, 1, 2, 3}));
  ASSERT_TRUE(editor.CopySelection());
  EXPECT_EQ(ToArt(*editor.CopySelection()), (Art{"..", "sk", "ws"}));
  // Works on the marked pixels only, and the next copy has to show them flipped rather than as
  // they were when marked.
  editor.FlipHorizontally();
  EXPECT_EQ(ToArt(*editor.CopySelection()), (Art{"..", "ks", "sw"}));
}

TEST(PictureEditorTest, SelectAllThenDeleteEmptiesThePicture) {
  PictureEditor editor = EditorOn(kSquare, PictureTool::Pencil);
  editor.SelectAll();
  EXPECT_EQ(editor.SelectionRect(), (PixelRect{0, 0, 4, 4}));
  EXPECT_TRUE(editor.DeleteSelection());
  EXPECT_EQ(ToArt(editor.Composed()), kEmpty);
  // The first delete left nothing to act on, and the result says so.
  EXPECT_FALSE(editor.DeleteSelection());
}

TEST(PictureEditorUndoTest, EachStrokeIsOneStepBackAndForth) {
  PictureEditor editor = EditorOn({"..."}, PictureTool::Pencil);
  EXPECT_FALSE(editor.CanUndo());
  // Press, a drag and a release over two pixels. A single Undo must take both away again, not one
  // pixel at a time.
  Stroke(editor, PaintButton::Left, {{0, 0}, {1, 0}});
  Stroke(editor, PaintButton::Right, {{2, 0}});
  EXPECT_TRUE(editor.Undo());
  EXPECT_EQ(ToArt(editor.Composed()), (Art{"rr."}));
  EXPECT_TRUE(editor.Undo());
  EXPECT_EQ(ToArt(editor.Composed()), (Art{"..."}));
  // At either end of the history Undo and Redo return false and leave the picture alone.
  EXPECT_FALSE(editor.Undo());
  EXPECT_TRUE(editor.Redo());
  EXPECT_TRUE(editor.Redo());
  EXPECT_EQ(ToArt(editor.Composed()), (Art{"rrb"}));
  EXPECT_FALSE(editor.Redo());
}

TEST(PictureEditorUndoTest, ANewChangeForgetsWhatWasUndone) {
  PictureEditor editor = EditorOn({"..."}, PictureTool::Pencil);
  Stroke(editor, PaintButton::Left, {{0, 0}});
  editor.Undo();
  editor.Shift(ShiftDirection::Right);  // changes nothing: the picture is empty
  // What was undone is kept until something really changes; a command without effect must not cost
  // the person the redo.
  EXPECT_TRUE(editor.CanRedo());
  Stroke(editor, PaintButton::Left, {{0, 0}});  // paints red over nothing: a change
  EXPECT_FALSE(editor.CanRedo());
  Stroke(editor, PaintButton::Left, {{0, 0}});  // red on red: no step
  // One Undo is enough to empty the picture, which shows that the stroke of red on red was not
  // recorded.
  editor.Undo();
  EXPECT_EQ(ToArt(editor.Composed()), (Art{"..."}));
  EXPECT_FALSE(editor.CanUndo());
}

TEST(PictureEditorUndoTest, ShapesAndMovesAreOneStepEach) {
  PictureEditor editor = EditorOn(kSquare, PictureTool::Rectangle);
  Stroke(editor, PaintButton::Left, {{0, 0}, {2, 2}, {3, 3}});
  editor.SetTool(PictureTool::Select);
  // Marks the square without making a step: the three Undo calls below cover the rectangle, the
  // drag and the arrow move, and then none is left.
  Stroke(editor, PaintButton::Left, {{1, 1}, {2, 2}});
  // Drags the square by one pixel left and one down over two drag points, which still counts as
  // one step.
  Stroke(editor, PaintButton::Left, {{1, 1}, {1, 0}, {0, 0}});
  editor.MoveSelection(0, 1);
  ASSERT_TRUE(editor.Undo());
  // Undo restores the place of the selection along with the pixels: the arrow move is taken back,
  // the drag is not.
  EXPECT_EQ(editor.SelectionRect(), (PixelRect{0, 0, 2, 2}));
  ASSERT_TRUE(editor.Undo());
  // The selection is back where it was marked, its pixels not yet lifted.
  EXPECT_EQ(editor.SelectionRect(), (PixelRect{1, 1, 2, 2}));
  EXPECT_EQ(ToArt(editor.Composed()), (Art{"rrrr", "rskr", "rwsr", "rrrr"}));
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(ToArt(editor.Composed()), kSquare);
  EXPECT_FALSE(editor.CanUndo());
}

TEST(PictureEditorUndoTest, NothingIsUndoneWhileTheMouseIsHeld) {
  PictureEditor editor = EditorOn({"..."}, PictureTool::Pencil);
  Stroke(editor, PaintButton::Left, {{0, 0}});
  editor.Press(PaintButton::Left, {2, 0});
  // An Undo in the middle of a stroke would change the picture the stroke is being drawn on, so it
  // is refused even though an earlier step exists.
  EXPECT_FALSE(editor.Undo());
  editor.Press(PaintButton::Right, {1, 0});  // a second button while one is held: ignored
  // Still ends the left button's stroke. Pixel (1, 0), where the ignored press was, stays empty.
  editor.Release({2, 0});
  EXPECT_EQ(ToArt(editor.Composed()), (Art{"r.r"}));
  EXPECT_TRUE(editor.Undo());
  EXPECT_EQ(ToArt(editor.Composed()), (Art{"r.."}));
}

}  // namespace
}  // namespace morvane
