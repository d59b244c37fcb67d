#pragma once

#include "imagekit/picture.h"

namespace morvane {

// The picture with the colours the octree finds for it: 256 colours in 8 bits per pixel for a
// count of 256, otherwise 16 colours in 4 bits. With diffusion each pixel's error is spread
// over its unmapped neighbours.
imagekit::Picture ReduceColours(const imagekit::Picture& picture, int colourCount, bool diffuse);

}  // namespace morvane
