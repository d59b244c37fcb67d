#pragma once

#include "imagekit/picture.h"

namespace morvane::imagekit {

// The part of the picture whose bottom-left pixel is (x, y), width x height pixels, clipped to
// the picture; same depth, colour table and alpha.
Picture CopyRect(const Picture& picture, int x, int y, int width, int height);

// Copies every pixel colour of source onto target with source's pixel (0, 0) at target's (x, y);
// pixels outside target are skipped. An indexed target takes the nearest table entries.
void PastePicture(Picture& target, int x, int y, const Picture& source);

}  // namespace morvane::imagekit
