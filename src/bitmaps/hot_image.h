#pragma once

#include "imagekit/picture.h"

namespace morvane {

// The hot variant of a 24-bit strip: every channel moved away from 128 by (100 + contrast) %,
// then the pixels that landed on the background's new colour take its old one, so that only
// the button pictures gain contrast. The background is the bottom-left pixel.
imagekit::Picture MakeHotImage(const imagekit::Picture& picture, int contrast);

}  // namespace morvane
