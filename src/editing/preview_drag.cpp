/*
 * Turns the hovered button and pointer position into a drop index and the bar that marks it.
 */
#include "editing/preview_drag.h"

namespace morvane {

namespace {

constexpr int kBarWidth = 4;

PixelRect BarAt(int x, const PixelRect& button) {
  return PixelRect{x - 1, button.top, x - 1 + kBarWidth, button.bottom};
}

}  // namespace

PreviewDropTarget InsertionMarker(int hoveredIndex, const PixelRect& hoveredRect, int pointerX,
                                  int dragStart) {
  if (hoveredIndex < 0) return PreviewDropTarget{};
  const int mid = hoveredRect.right - (hoveredRect.right - hoveredRect.left) / 2;
  const bool leftEdge = pointerX < mid;
  PreviewDropTarget target;
  target.marker = BarAt(leftEdge ? hoveredRect.left : hoveredRect.right, hoveredRect);
  // Indexes count after the dragged button is taken out, so later buttons shift down by one:
  // dragging 1 over the left half of 4 gives 3, over its right half 4.
  if (hoveredIndex > dragStart) {
    target.dropIndex = leftEdge ? hoveredIndex - 1 : hoveredIndex;
  } else if (hoveredIndex < dragStart) {
    target.dropIndex = leftEdge ? hoveredIndex : hoveredIndex + 1;
  } else {
    target.dropIndex = dragStart;
  }
  return target;
}

}  // namespace morvane
