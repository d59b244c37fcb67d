#pragma once

#include <QImage>

#include "imagekit/picture.h"

namespace morvane {

// A picture from a Qt image (rows top-down): 24 bits, with an alpha plane when the image has an
// alpha channel. A null image gives an empty picture.
imagekit::Picture FromQImage(const QImage& image);

}  // namespace morvane
