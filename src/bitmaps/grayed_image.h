#pragma once

#include "imagekit/picture.h"

namespace morvane {

// The greyed variant of a strip: 8 bits on the 256-step grey ramp, every pixel (the background
// too) at (306 red + 601 green + 117 blue) >> 10.
imagekit::Picture MakeGrayedImage(const imagekit::Picture& picture);

}  // namespace morvane
