#pragma once

#include "imagekit/picture.h"
#include "imagekit/pixel_geometry.h"
#include "imagekit/working_picture.h"

namespace morvane::imagekit {

// The drawing tools' pixel operations on a working picture (see working_picture.h). Points are
// in the picture's coordinates and may lie outside it: what falls outside is skipped.

// The pixels of a straight line from one point to the other, both ends included (Bresenham).
void DrawLine(Picture& working, PixelPoint from, PixelPoint to, Ink ink);

enum class RectangleStyle { Outline, Filled };

// The rectangle with the two points as opposite corner pixels.
void DrawRectangle(Picture& working, PixelPoint corner, PixelPoint opposite, Ink ink,
                   RectangleStyle style);

// Lays ink on the seed pixel and every pixel reachable from it through left, right, up and down
// neighbours holding exactly the seed's ink (colour and transparency). A seed outside the picture
// changes nothing.
void FloodFill(Picture& working, PixelPoint seed, Ink ink);

// Lays the opaque pixels of source onto target with source's pixel (0, 0) at the given point; the
// transparent pixels of source leave target as it was.
void OverlayPicture(Picture& working, PixelPoint at, const Picture& source);

}  // namespace morvane::imagekit
