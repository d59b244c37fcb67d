#pragma once

#include "imagekit/picture.h"
#include "imagekit/rgb.h"

namespace morvane {

// The picture with the colours the octree finds for it: 256 colours in 8 bits per pixel for a
// count of 256, otherwise 16 colours in 4 bits. With diffusion each pixel's error is spread
// over its unmapped neighbours.
imagekit::Picture ReduceColours(const imagekit::Picture& picture, int colourCount, bool diffuse);

// The picture in 4 bits (16 colours) or 8 bits (256) with the background colour kept exactly,
// because the framework replaces exactly that colour with the button face. When the picture's
// distinct colours and the background fit the table, every pixel keeps its colour; otherwise the
// background has the last entry to itself and only its own pixels map to it, and the octree gives
// the 15 or 255 other entries for the rest, with or without diffusion (which never crosses into
// or out of the background's pixels).
imagekit::Picture ReduceKeepingBackground(const imagekit::Picture& picture, int bits,
                                          imagekit::Rgb background, bool diffuse = false);

}  // namespace morvane
