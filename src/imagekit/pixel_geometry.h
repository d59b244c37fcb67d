#pragma once

#include <algorithm>

namespace morvane::imagekit {

// A pixel position in a picture's own coordinates: row 0 at the bottom, as the picture stores it.
struct PixelPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A rectangle of whole pixels: its bottom-left pixel and its size.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(PixelPoint point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A picture's or a cell's width and height in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The rectangle with both points as corner pixels, whichever way round they are given.
inline PixelRect RectBetween(PixelPoint a, PixelPoint b) {
  const int left = std::min(a.x, b.x);
  const int bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.x, b.x) - left + 1, std::max(a.y, b.y) - bottom + 1};
}

// The point moved inside a width x height picture.
inline PixelPoint ClampToPicture(PixelPoint point, int width, int height) {
  return {std::clamp(point.x, 0, std::max(width - 1, 0)),
          std::clamp(point.y, 0, std::max(height - 1, 0))};
}

}  // namespace morvane::imagekit
