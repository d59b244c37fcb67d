#include "editing/picture_zoom.h"

#include <algorithm>

namespace morvane {

namespace {

// Division rounding towards minus infinity, so that the pixel left of 0 is -1.
int FloorDivide(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

int FitZoom(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return 1;
  const int fit = std::min(viewWidth / pictureWidth, viewHeight / pictureHeight);
  return std::clamp(fit, 1, kZoomLevels.back());
}

int SteppedZoom(int zoom, int steps) {
  const auto above = std::lower_bound(kZoomLevels.begin(), kZoomLevels.end(), zoom);
  int index = static_cast<int>(above - kZoomLevels.begin());
  const bool onLevel = above != kZoomLevels.end() && *above == zoom;
  if (!onLevel && steps > 0) --index;  // stepping up from the level below the factor
  const int last = static_cast<int>(kZoomLevels.size()) - 1;
  const int stepped = kZoomLevels[static_cast<std::size_t>(std::clamp(index + steps, 0, last))];
  // A factor outside the levels (a small fitted one) never moves against the step.
  return steps > 0 ? std::max(stepped, zoom) : steps < 0 ? std::min(stepped, zoom) : zoom;
}

imagekit::PixelPoint ViewToPicture(int viewX, int viewY, int zoom, int pictureHeight) {
  const int row = FloorDivide(viewY, zoom);
  return {FloorDivide(viewX, zoom), pictureHeight - 1 - row};
}

}  // namespace morvane
