/*
 * Edits one button picture through mouse drags, selection commands and whole-picture transforms,
 * with undo. The picture and its selection form one State, and the history holds whole copies of
 * it. A recorded change calls Remember first, alters the state and ends with Settle, which
 * withdraws the step if nothing differs. Mouse input runs Press, Drag, Release, with m_drag set in
 * between; while it is set, the other editing commands and undo are refused. Floating pixels live
 * in the selection, apart from the picture, until DropSelection merges them.
 */
#include "editing/picture_editor.h"

#include "imagekit/drawing.h"
#include "imagekit/picture_copy.h"
#include "imagekit/picture_transforms.h"

namespace morvane {

namespace {

using imagekit::Ink;
using imagekit::Picture;
using imagekit::PixelPoint;
using imagekit::PixelRect;

// Enough to step back through a long session; each step holds a whole button picture.
constexpr std::size_t kHistoryLimit = 200;

PixelPoint Offset(PixelPoint point, int dx, int dy) {
  return {point.x + dx, point.y + dy};
}

PixelPoint Corner(const PixelRect& rect) {
  return {rect.x, rect.y};
}

// Up is towards higher rows.
PixelPoint ShiftStep(ShiftDirection direction) {
  switch (direction) {
    case ShiftDirection::Left:
      return {-1, 0};
    case ShiftDirection::Right:
      return {1, 0};
    case ShiftDirection::Up:
      return {0, 1};
    case ShiftDirection::Down:
      return {0, -1};
  }
  return {};
}

bool IsShapeTool(PictureTool tool) {
  return tool == PictureTool::Line || tool == PictureTool::Rectangle ||
         tool == PictureTool::FilledRectangle;
}

}  // namespace

PictureEditor::PictureEditor(const Picture& picture)
    : m_state{imagekit::ToWorkingPicture(picture), std::nullopt} {}

// Works on a copy, so showing a floating selection does not merge it into the picture.
Picture PictureEditor::Composed() const {
  Picture shown = m_state.picture;
  if (m_state.selection && m_state.selection->lifted) {
    imagekit::OverlayPicture(shown, Corner(m_state.selection->rect), *m_state.selection->lifted);
  }
  return shown;
}

void PictureEditor::SetTool(PictureTool tool) {
  // Choosing the picker while it is already active keeps the remembered tool; otherwise the picker
  // would return to itself after a pick.
  if (tool == PictureTool::ColourPicker && m_tool != PictureTool::ColourPicker) {
    m_toolBeforePicker = m_tool;
  }
  m_tool = tool;
}

Ink PictureEditor::Colour(PaintButton button) const {
  return m_colours[static_cast<std::size_t>(button)];
}

void PictureEditor::SetColour(PaintButton button, Ink ink) {
  m_colours[static_cast<std::size_t>(button)] = ink;
}

void PictureEditor::Press(PaintButton button, PixelPoint point) {
  if (m_drag) return;
  switch (m_tool) {
    case PictureTool::ColourPicker:
      PickColour(button, point);
      return;
    case PictureTool::Select:
      StartSelecting(point);
      return;
    default:
      StartPainting(button, point);
  }
}

void PictureEditor::StartPainting(PaintButton button, PixelPoint point) {
  // Remember comes before DropSelection, so undoing the stroke also brings back a selection that
  // was floating.
  Remember();
  DropSelection();
  const Ink ink = m_tool == PictureTool::Eraser ? imagekit::kTransparentInk : Colour(button);
  // A fill is complete on the press, so it settles here and sets no m_drag; the Drag and Release
  // that follow then do nothing.
  if (m_tool == PictureTool::FloodFill) {
    imagekit::FloodFill(m_state.picture, point, ink);
    Settle();
    return;
  }
  const DragKind kind = IsShapeTool(m_tool) ? DragKind::Shape : DragKind::Paint;
  // The picture is copied after the selection was dropped, so redrawing a shape keeps the merged
  // pixels. The final true tells Release that Remember was called and Settle is due.
  m_drag = DragState{kind, m_tool, ink, point, point, m_state.picture, {}, true};
  if (kind == DragKind::Shape) {
    DrawShape(point);
  } else {
    imagekit::PaintPixel(m_state.picture, point.x, point.y, ink);
  }
}

void PictureEditor::StartSelecting(PixelPoint point) {
  const auto& selection = m_state.selection;
  // A press inside the selection records nothing yet. Drag calls Remember and lifts the pixels
  // only once the pointer reaches another pixel, so a plain click leaves the selection as it is.
  if (selection && selection->rect.Contains(point)) {
    m_drag = DragState{DragKind::Move, m_tool, {}, point, point, {}, selection->rect, false};
    return;
  }
  DropSelection();
  // The start is clamped to the picture, so marking can begin from a press outside it.
  const PixelPoint start = imagekit::ClampToPicture(point, Width(), Height());
  m_drag = DragState{DragKind::Mark, m_tool, {}, start, start, {}, {}, false};
}

void PictureEditor::PickColour(PaintButton button, PixelPoint point) {
  // The colour is taken from the composed picture, so a floating selection's pixels can be picked
  // too. A press outside the picture changes no colour and leaves the picker active.
  const Picture shown = Composed();
  if (point.x < 0 || point.y < 0 || point.x >= Width() || point.y >= Height()) return;
  SetColour(button, imagekit::InkAt(shown, point.x, point.y));
  m_tool = m_toolBeforePicker;
}

void PictureEditor::Drag(PixelPoint point) {
  if (!m_drag) return;
  DragState& drag = *m_drag;
  switch (drag.kind) {
    case DragKind::Paint:
      // Joining the last point to the new one leaves no gaps when the mouse moves several pixels
      // between two events.
      imagekit::DrawLine(m_state.picture, drag.last, point, drag.ink);
      break;
    case DragKind::Shape:
      DrawShape(point);
      break;
    case DragKind::Mark: {
      const PixelPoint end = imagekit::ClampToPicture(point, Width(), Height());
      m_state.selection = Selection{imagekit::RectBetween(drag.start, end), std::nullopt};
      break;
    }
    case DragKind::Move:
      if (point != drag.last && !drag.recorded) {
        Remember();
        LiftSelection();
        drag.recorded = true;
      }
      if (drag.recorded) {
        const PixelRect& from = drag.moveFrom;
        // The offset is measured from where the drag started, not from the last point. With the
        // selection at x 4 and the press at x 5, a pointer at x 8 puts it at 4 + 8 - 5 = 7.
        m_state.selection->rect = {from.x + point.x - drag.start.x, from.y + point.y - drag.start.y,
                                   from.width, from.height};
      }
      break;
  }
  drag.last = point;
}

void PictureEditor::DrawShape(PixelPoint to) {
  const DragState& drag = *m_drag;
  // Going back to the picture from before the shape removes the outline drawn for the previous
  // mouse position.
  m_state.picture = drag.before;
  if (drag.tool == PictureTool::Line) {
    imagekit::DrawLine(m_state.picture, drag.start, to, drag.ink);
    return;
  }
  const auto style = drag.tool == PictureTool::FilledRectangle ? imagekit::RectangleStyle::Filled
                                                               : imagekit::RectangleStyle::Outline;
  imagekit::DrawRectangle(m_state.picture, drag.start, to, drag.ink, style);
}

void PictureEditor::Release(PixelPoint point) {
  if (!m_drag) return;
  // The release point counts as a last movement, so the change reaches it even if no Drag came for
  // that position. For a mark this also creates a one-pixel selection on a plain click, which is
  // removed below.
  Drag(point);
  const DragState drag = std::move(*m_drag);
  m_drag.reset();
  // A click without a drag marks nothing: it only drops the former selection.
  if (drag.kind == DragKind::Mark &&
      imagekit::ClampToPicture(point, Width(), Height()) == drag.start) {
    m_state.selection.reset();
  }
  // Only drags that called Remember may call Settle. An already floating selection dragged away
  // and back to its start equals the remembered state, so its step is withdrawn.
  if (drag.recorded) Settle();
}

std::optional<PixelRect> PictureEditor::SelectionRect() const {
  if (!m_state.selection) return std::nullopt;
  return m_state.selection->rect;
}

void PictureEditor::SelectAll() {
  if (m_drag || m_state.picture.IsEmpty()) return;
  // A floating selection is merged first, so the new rectangle covers its pixels as well.
  DropSelection();
  m_state.selection = Selection{PixelRect{0, 0, Width(), Height()}, std::nullopt};
}

void PictureEditor::Deselect() {
  if (!m_drag) DropSelection();
}

bool PictureEditor::MoveSelection(int dx, int dy) {
  if (m_drag || !m_state.selection) return false;
  Remember();
  Selection& selection = LiftSelection();
  selection.rect.x += dx;
  selection.rect.y += dy;
  Settle();
  return true;
}

std::optional<Picture> PictureEditor::CopySelection() const {
  if (!m_state.selection) return std::nullopt;
  const Selection& selection = *m_state.selection;
  // Lifted pixels are no longer in the picture, so they are copied from the selection; a merely
  // marked area is read from the picture itself.
  if (selection.lifted) return *selection.lifted;
  const PixelRect& rect = selection.rect;
  return imagekit::CopyRect(m_state.picture, rect.x, rect.y, rect.width, rect.height);
}

bool PictureEditor::DeleteSelection() {
  if (m_drag || !m_state.selection) return false;
  Remember();
  const Selection& selection = *m_state.selection;
  // Lifting already left transparency behind, so a floating selection only has to be forgotten. A
  // marked one is cleared in the picture, where the far corner is inclusive: x 2 with width 3
  // covers columns 2 to 4.
  if (!selection.lifted) {
    const PixelRect& rect = selection.rect;
    imagekit::DrawRectangle(m_state.picture, Corner(rect),
                            Offset(Corner(rect), rect.width - 1, rect.height - 1),
                            imagekit::kTransparentInk, imagekit::RectangleStyle::Filled);
  }
  m_state.selection.reset();
  Settle();
  return true;
}

void PictureEditor::Paste(const Picture& picture) {
  if (m_drag || picture.IsEmpty()) return;
  Remember();
  DropSelection();
  Picture working = imagekit::ToWorkingPicture(picture);
  // Row 0 is at the bottom, so the top edges are aligned by subtracting heights: 5 rows pasted
  // into a picture of 16 start at row 11, and 20 rows start at -4. The rectangle must be built
  // before working is moved into the selection.
  const PixelRect rect{0, Height() - working.Height(), working.Width(), working.Height()};
  m_state.selection = Selection{rect, std::move(working)};
  m_tool = PictureTool::Select;
  Settle();
}

template <typename Transform>
void PictureEditor::TransformTarget(Transform transform) {
  if (m_drag) return;
  Remember();
  if (m_state.selection) {
    Selection& selection = LiftSelection();
    selection.lifted = transform(*selection.lifted);
    // The rectangle takes its size from the transformed pixels, so the two stay in agreement; its
    // corner stays where it was.
    selection.rect.width = selection.lifted->Width();
    selection.rect.height = selection.lifted->Height();
  } else {
    m_state.picture = transform(m_state.picture);
  }
  // A transform that gives back the same pixels, such as flipping a symmetric picture, leaves no
  // undo step unless it lifted a marked selection.
  Settle();
}

void PictureEditor::FlipHorizontally() {
  TransformTarget(imagekit::FlipHorizontally);
}

void PictureEditor::FlipVertically() {
  TransformTarget(imagekit::FlipVertically);
}

bool PictureEditor::CanRotate() const {
  if (m_state.selection) return m_state.selection->rect.width == m_state.selection->rect.height;
  return Width() == Height();
}

bool PictureEditor::Rotate() {
  if (m_drag || !CanRotate()) return false;
  TransformTarget(imagekit::RotateClockwise);
  return true;
}

void PictureEditor::Shift(ShiftDirection direction) {
  const PixelPoint step = ShiftStep(direction);
  TransformTarget(
      [&](const Picture& picture) { return imagekit::ShiftWrapping(picture, step.x, step.y); });
}

bool PictureEditor::Undo() {
  if (!CanUndo()) return false;
  // The current state moves to the other history before it is replaced, so Redo can restore it
  // exactly, selection included.
  m_redo.push_back(std::move(m_state));
  m_state = std::move(m_undo.back());
  m_undo.pop_back();
  return true;
}

bool PictureEditor::Redo() {
  if (!CanRedo()) return false;
  m_undo.push_back(std::move(m_state));
  m_state = std::move(m_redo.back());
  m_redo.pop_back();
  return true;
}

void PictureEditor::Remember() {
  m_undo.push_back(m_state);
  // The oldest step goes once there are more than kHistoryLimit, which bounds the memory held by
  // whole-picture copies.
  if (m_undo.size() > kHistoryLimit) m_undo.erase(m_undo.begin());
  // The redo steps are set aside rather than discarded, because Settle puts them back if the
  // change turns out to be none. The clear makes m_redo surely empty after the move.
  m_redoSetAside = std::move(m_redo);
  m_redo.clear();
}

void PictureEditor::Settle() {
  // The comparison covers the selection as well as the pixels, so lifting a marked area counts as
  // a change even if it then moves nowhere.
  if (!m_undo.empty() && m_undo.back() == m_state) {
    m_undo.pop_back();
    m_redo = std::move(m_redoSetAside);
  }
  m_redoSetAside.clear();
}

// Makes no undo step itself; callers that want one call Remember beforehand.
void PictureEditor::DropSelection() {
  if (!m_state.selection) return;
  if (m_state.selection->lifted) {
    imagekit::OverlayPicture(m_state.picture, Corner(m_state.selection->rect),
                             *m_state.selection->lifted);
  }
  m_state.selection.reset();
}

// Needs a selection to exist, which callers check first. Lifting happens once: a second call
// returns the same floating pixels and does not cut the picture again.
PictureEditor::Selection& PictureEditor::LiftSelection() {
  Selection& selection = *m_state.selection;
  if (!selection.lifted) {
    const PixelRect& rect = selection.rect;
    // The pixels are copied before their place is cleared; the other order would lift only
    // transparency.
    selection.lifted = imagekit::CopyRect(m_state.picture, rect.x, rect.y, rect.width, rect.height);
    imagekit::DrawRectangle(m_state.picture, Corner(rect),
                            Offset(Corner(rect), rect.width - 1, rect.height - 1),
                            imagekit::kTransparentInk, imagekit::RectangleStyle::Filled);
  }
  return selection;
}

}  // namespace morvane
