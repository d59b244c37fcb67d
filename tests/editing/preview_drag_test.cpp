/*
 * Checks where a dragged button would land and where the insertion bar is drawn, for a pointer
 * over the left or right half of another button. InsertionMarker gets the hovered button, its
 * rectangle, the pointer's x and the button the drag began on.
 */
#include "editing/preview_drag.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Four buttons K, L, M, N of 23 pixels side by side.
PixelRect ButtonRect(int index) {
  return PixelRect{index * 23, 2, index * 23 + 23, 24};
}

TEST(PreviewDrag, TheEntryLandsWhereTheBarIs) {
  struct Case {
    const char* name;
    int dragStart;
    int hovered;
    bool rightHalf;
    int dropIndex;
  };
  // The drop index counts the entries without the dragged one. K to the right half of M means the
  // gap after index 2, which is 3; taking K out from before it gives 2. N comes from behind the
  // gap, so nothing is taken off.
  for (const Case& c :
       {Case{"K to right half of M", 0, 2, true, 2}, Case{"K to left half of M", 0, 2, false, 1},
        Case{"N to left half of L", 3, 1, false, 1}, Case{"N to right half of L", 3, 1, true, 2},
        Case{"K on itself", 0, 0, true, 0}, Case{"N to right half of M", 3, 2, true, 3}}) {
    const PixelRect rect = ButtonRect(c.hovered);
    const int x = c.rightHalf ? rect.right - 3 : rect.left + 3;
    const PreviewDropTarget target = InsertionMarker(c.hovered, rect, x, c.dragStart);
    EXPECT_EQ(target.dropIndex, c.dropIndex) << c.name;
    const int edge = c.rightHalf ? rect.right : rect.left;
    EXPECT_EQ(target.marker, (PixelRect{edge - 1, 2, edge + 3, 24})) << c.name;
  }
}

TEST(PreviewDrag, TheMiddleBelongsToTheRightHalf) {
  const PixelRect rect{10, 0, 21, 15};  // mid = 21 - 11 / 2 = 16
  EXPECT_EQ(InsertionMarker(1, rect, 15, 0).dropIndex, 0);
  EXPECT_EQ(InsertionMarker(1, rect, 16, 0).dropIndex, 1);
}

TEST(PreviewDrag, OverNoButtonThereIsNoBarAndNoDrop) {
  EXPECT_EQ(InsertionMarker(-1, PixelRect{}, 50, 1), (PreviewDropTarget{-1, PixelRect{}}));
}

}  // namespace
}  // namespace morvane
