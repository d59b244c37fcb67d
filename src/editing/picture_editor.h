#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "imagekit/picture.h"
#include "imagekit/pixel_geometry.h"
#include "imagekit/working_picture.h"

namespace morvane {

enum class PictureTool {
  Pencil,
  Line,
  Rectangle,
  FilledRectangle,
  FloodFill,
  ColourPicker,
  Eraser,
  Select
};

// The two mouse buttons; each paints with a colour of its own.
enum class PaintButton { Left = 0, Right = 1 };

enum class ShiftDirection { Left, Right, Up, Down };

// The palette's 16 standard colours, in the order of the Windows 16-colour palette.
inline constexpr std::array<imagekit::Rgb, 16> kStandardColours{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// The pixel editor of one button picture: the working picture (see imagekit/working_picture.h),
// the current tool, the colours of the two mouse buttons, the selection and an undo history of
// its own. Points are in the picture's coordinates, row 0 at the bottom, and may lie outside it.
//
// A selection is first a marked rectangle of the picture; moving or transforming it lifts its
// pixels out (leaving transparency behind) so that they float above the picture, their
// transparent pixels letting the picture show through, until the selection is dropped.
class PictureEditor {
 public:
  // Starts from any picture, made a working picture.
  explicit PictureEditor(const imagekit::Picture& picture);

  int Width() const { return m_state.picture.Width(); }
  int Height() const { return m_state.picture.Height(); }
  // The picture as shown, a floating selection laid over it; on OK this is the result.
  imagekit::Picture Composed() const;

  PictureTool Tool() const { return m_tool; }
  void SetTool(PictureTool tool);
  imagekit::Ink Colour(PaintButton button) const;
  void SetColour(PaintButton button, imagekit::Ink ink);

  // A mouse button goes down, the mouse moves with it held, the button comes up. A press while
  // another button is held is ignored. Pencil and eraser paint along the path; line and
  // rectangles follow the mouse from the pressed point; flood fill acts on the press; the colour
  // picker takes the pressed pixel's ink as the button's colour and returns to the tool before
  // it; select marks a rectangle, or moves the selection when pressed inside it.
  void Press(PaintButton button, imagekit::PixelPoint point);
  void Drag(imagekit::PixelPoint point);
  void Release(imagekit::PixelPoint point);

  // The selection's rectangle; a floating one may reach beyond the picture.
  std::optional<imagekit::PixelRect> SelectionRect() const;
  void SelectAll();
  // Drops a floating selection onto the picture and forgets the selection.
  void Deselect();
  // Moves the selection's pixels by (dx, dy), up positive. False without a selection.
  bool MoveSelection(int dx, int dy);
  // The selection's pixels as a working picture; nothing without a selection.
  std::optional<imagekit::Picture> CopySelection() const;
  // Makes the selection's pixels transparent and forgets it. False without a selection.
  bool DeleteSelection();
  // The picture floats as the selection at the top left, for the select tool to move it.
  void Paste(const imagekit::Picture& picture);

  // These act on the selection when there is one, else on the whole picture.
  void FlipHorizontally();
  void FlipVertically();
  // Only a square selection or picture can turn in place.
  bool CanRotate() const;
  // A quarter turn clockwise; false (and no change) when it cannot turn.
  bool Rotate();
  // Moves the pixels by one, wrapping round at the edges.
  void Shift(ShiftDirection direction);

  // Each change of pixels or of a floating selection is one step; nothing while a drag lasts.
  bool CanUndo() const { return !m_drag && !m_undo.empty(); }
  bool CanRedo() const { return !m_drag && !m_redo.empty(); }
  bool Undo();
  bool Redo();

 private:
  struct Selection {
    imagekit::PixelRect rect;
    std::optional<imagekit::Picture> lifted;  // the pixels, once taken out of the picture
    friend bool operator==(const Selection&, const Selection&) = default;
  };
  struct State {
    imagekit::Picture picture;  // without a floating selection
    std::optional<Selection> selection;
    friend bool operator==(const State&, const State&) = default;
  };
  enum class DragKind { Paint, Shape, Mark, Move };
  struct DragState {
    DragKind kind;
    PictureTool tool;
    imagekit::Ink ink;
    imagekit::PixelPoint start;
    imagekit::PixelPoint last;
    imagekit::Picture before;      // the picture under a shape being drawn
    imagekit::PixelRect moveFrom;  // the selection where a move started
    bool recorded = false;         // whether the drag made an undo step
  };

  // Each change is bracketed by these: the state before it becomes an undo step, which Settle
  // takes back (with the redo steps) when the change turned out to change nothing.
  void Remember();
  void Settle();
  void DropSelection();
  Selection& LiftSelection();
  template <typename Transform>
  void TransformTarget(Transform transform);
  void StartPainting(PaintButton button, imagekit::PixelPoint point);
  void StartSelecting(imagekit::PixelPoint point);
  void PickColour(PaintButton button, imagekit::PixelPoint point);
  void DrawShape(imagekit::PixelPoint to);

  State m_state;
  std::vector<State> m_undo;
  std::vector<State> m_redo;
  std::vector<State> m_redoSetAside;
  PictureTool m_tool = PictureTool::Pencil;
  PictureTool m_toolBeforePicker = PictureTool::Pencil;
  std::array<imagekit::Ink, 2> m_colours{imagekit::OpaqueInk({0, 0, 0}), imagekit::kTransparentInk};
  std::optional<DragState> m_drag;
};

}  // namespace morvane
