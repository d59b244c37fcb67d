#pragma once

#include "imagekit/picture.h"

namespace morvane::imagekit {

// The part of the picture whose bottom-left pixel is (x, y), width x height pixels, clipped to
// the picture; same depth, colour table and alpha.
Picture CopyRect(const Picture& picture, int x, int y, int width, int height);

// Copies every pixel colour of source onto target with source's pixel (0, 0) at target's (x, y);
// pixels outside target are skipped. An indexed target takes the nearest table entries.
void PastePicture(Picture& target, int x, int y, const Picture& source);

// The picture in the middle of a 24-bit canvas of at least width x height pixels (its own size
// where it is larger), the rest in the background colour, or transparent when the picture has an
// alpha plane. A picture of at least that size is returned as it is.
Picture CentredOnCanvas(const Picture& picture, int width, int height, Rgb background);

}  // namespace morvane::imagekit
