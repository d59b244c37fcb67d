#pragma once

namespace morvane {

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;  // exclusive
  int bottom = 0;
  bool operator==(const PixelRect&) const = default;
};

// Where a button dragged along the preview toolbar would land, and the insertion bar showing it.
struct PreviewDropTarget {
  int dropIndex = -1;  // -1 when the pointer is over no button
  PixelRect marker;    // empty when no bar is shown
  bool operator==(const PreviewDropTarget&) const = default;
};

// The bar sits at the edge of the hovered button that is nearer the pointer, and the entry lands
// exactly where the bar is: between the two buttons it separates. hoveredIndex is -1 when the
// pointer is over no button; dragStart is the dragged button's position.
PreviewDropTarget InsertionMarker(int hoveredIndex, const PixelRect& hoveredRect, int pointerX,
                                  int dragStart);

}  // namespace morvane
