#include "imagekit/picture_transforms.h"

#include "imagekit/pixel_geometry.h"
#include "imagekit/working_picture.h"

namespace morvane::imagekit {

namespace {

// A width x height picture whose pixel (x, y) is the source pixel at source(x, y).
template <typename SourceOf>
Picture Remapped(const Picture& working, int width, int height, SourceOf source) {
  Picture result = MakeWorkingPicture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const PixelPoint from = source(x, y);
      PaintPixel(result, x, y, InkAt(working, from.x, from.y));
    }
  }
  return result;
}

int Wrapped(int value, int size) {
  const int remainder = value % size;
  return remainder < 0 ? remainder + size : remainder;
}

}  // namespace

Picture FlipHorizontally(const Picture& working) {
  const int width = working.Width();
  return Remapped(working, width, working.Height(), [&](int x, int y) {
    return PixelPoint{width - 1 - x, y};
  });
}

Picture FlipVertically(const Picture& working) {
  const int height = working.Height();
  return Remapped(working, working.Width(), height, [&](int x, int y) {
    return PixelPoint{x, height - 1 - y};
  });
}

// Rows count from the bottom: the new pixel (x, y) is the old pixel (width - 1 - y, x).
Picture RotateClockwise(const Picture& working) {
  const int width = working.Width();
  return Remapped(working, working.Height(), width, [&](int x, int y) {
    return PixelPoint{width - 1 - y, x};
  });
}

Picture ShiftWrapping(const Picture& working, int dx, int dy) {
  const int width = working.Width();
  const int height = working.Height();
  if (working.IsEmpty()) return working;
  return Remapped(working, width, height, [&](int x, int y) {
    return PixelPoint{Wrapped(x - dx, width), Wrapped(y - dy, height)};
  });
}

}  // namespace morvane::imagekit
