/*
 * Draws lines, rectangles, flood fills and overlays on a working picture. Each operation works out
 * which pixels it covers and lays ink on them through PaintPixel, reading existing pixels with
 * InkAt where it needs them. DrawRectangle and FloodFill check the bounds themselves; DrawLine and
 * OverlayPicture pass outside points on to PaintPixel.
 */
#include "imagekit/drawing.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace morvane::imagekit {

void DrawLine(Picture& working, PixelPoint from, PixelPoint to, Ink ink) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int stepX = from.x < to.x ? 1 : -1;
  const int stepY = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  PixelPoint point = from;
  while (true) {
    PaintPixel(working, point.x, point.y, ink);
    if (point == to) return;
    // Fixed before either step, so both tests see the same error and one pass may move diagonally.
    // From (0, 0) to (3, 1) the points are (0, 0), (1, 0), (2, 1) and (3, 1).
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      point.x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      point.y += stepY;
    }
  }
}

void DrawRectangle(Picture& working, PixelPoint corner, PixelPoint opposite, Ink ink,
                   RectangleStyle style) {
  const PixelRect rect = RectBetween(corner, opposite);
  const int right = rect.x + rect.width - 1;
  const int top = rect.y + rect.height - 1;
  // Only the part inside the picture is walked; the edges stay where the corners put them.
  for (int y = std::max(rect.y, 0); y <= std::min(top, working.Height() - 1); ++y) {
    const bool edgeRow = y == rect.y || y == top;
    for (int x = std::max(rect.x, 0); x <= std::min(right, working.Width() - 1); ++x) {
      const bool edge = edgeRow || x == rect.x || x == right;
      if (edge || style == RectangleStyle::Filled) PaintPixel(working, x, y, ink);
    }
  }
}

void FloodFill(Picture& working, PixelPoint seed, Ink ink) {
  if (seed.x < 0 || seed.y < 0 || seed.x >= working.Width() || seed.y >= working.Height()) return;
  const Ink target = InkAt(working, seed.x, seed.y);
  // Without this the painted pixels would still match target and the loop would never end.
  if (target == ink) return;
  std::vector<PixelPoint> pending{seed};
  while (!pending.empty()) {
    const PixelPoint point = pending.back();
    pending.pop_back();
    // Outside pixels read as transparent, so the picture's edge must stop a transparent fill.
    const bool inside =
        point.x >= 0 && point.y >= 0 && point.x < working.Width() && point.y < working.Height();
    // A point can be pending several times; once painted it no longer matches target, so later
    // copies are dropped here.
    if (!inside || InkAt(working, point.x, point.y) != target) continue;
    PaintPixel(working, point.x, point.y, ink);
    pending.push_back({point.x - 1, point.y});
    pending.push_back({point.x + 1, point.y});
    pending.push_back({point.x, point.y - 1});
    pending.push_back({point.x, point.y + 1});
  }
}

void OverlayPicture(Picture& working, PixelPoint at, const Picture& source) {
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) {
      const Ink ink = InkAt(source, x, y);
      if (!ink.transparent) PaintPixel(working, at.x + x, at.y + y, ink);
    }
  }
}

}  // namespace morvane::imagekit
