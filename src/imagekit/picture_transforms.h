#pragma once

#include "imagekit/picture.h"

namespace morvane::imagekit {

// Whole-picture moves of a working picture's pixels (see working_picture.h); each returns a new
// working picture. Directions are as the picture is shown.

// Left and right exchanged.
Picture FlipHorizontally(const Picture& working);
// Top and bottom exchanged.
Picture FlipVertically(const Picture& working);
// Turned a quarter clockwise; a width x height picture becomes height x width.
Picture RotateClockwise(const Picture& working);
// Every pixel moved by (dx, dy), up positive; what leaves one edge comes back in at the opposite
// one, so that no pixel is lost and shifting back restores the picture.
Picture ShiftWrapping(const Picture& working, int dx, int dy);

}  // namespace morvane::imagekit
