#pragma once

#include "imagekit/picture.h"

namespace morvane {

// The hot variant of a 24-bit strip: every channel moved away from 128 by (100 + contrast) %,
// then the pixels that landed on the background's new colour take its old one, so that only
// the button pictures gain contrast. The background is the bottom-left pixel. Made in the
// picture's own pixels: a caller done with it passes it on without a copy.
imagekit::Picture MakeHotImage(imagekit::Picture picture, int contrast);

}  // namespace morvane
