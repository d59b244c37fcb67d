#pragma once

#include <array>

#include "imagekit/pixel_geometry.h"

namespace morvane {

// The zoom factors of the pixel editor's view, smallest first; "fit" picks its own factor.
inline constexpr std::array<int, 9> kZoomLevels{2, 3, 4, 6, 8, 12, 16, 24, 32};

// The largest whole factor, at most the largest level, at which the picture fits the view; at
// least 1.
int FitZoom(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight);

// The level steps above (positive) or below (negative) the factor, held within the levels. A
// factor between levels (a fitted one) counts as the level below it when stepping up and the
// level above it when stepping down, so the first step goes to the next level; a factor below
// the smallest level stays when stepping down.
int SteppedZoom(int zoom, int steps);

// The pixel grid shows from this factor on.
inline bool ShowsPixelGrid(int zoom) {
  return zoom >= 4;
}

// The picture pixel under a view position (pixels of the view, top-down, the picture's top-left
// at (0, 0)) at a factor; positions left of or above the picture give negative or too large
// coordinates rather than the edge pixel, so a drag beyond the edge is seen as such.
imagekit::PixelPoint ViewToPicture(int viewX, int viewY, int zoom, int pictureHeight);

}  // namespace morvane
