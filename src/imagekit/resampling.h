#pragma once

#include "imagekit/picture.h"

namespace morvane::imagekit {

// The picture at width x height, same depth and colour table (alpha resampled alike). Target
// pixel (x, y) takes source pixel (trunc(x * sx), trunc(y * sy)) with the factors
// sx = W / width and sy = H / height and the products in single precision; coordinates count
// from the bottom-left. An empty picture when the source or the target size is empty.
Picture ResampleNearest(const Picture& picture, int width, int height);

// A 24-bit picture at width x height by bicubic interpolation (Catmull-Rom, widened when
// shrinking), alpha resampled alike. An empty picture when the source or target is empty.
Picture ResampleBicubic(const Picture& picture, int width, int height);

// A raster picture brought to another size as a toolbar needs it, 24 bits, alpha resampled
// alike: an axis of the same size or a whole multiple of it repeats pixels (small pixel art made
// larger stays unblurred); any other axis is resampled with a Lanczos filter of three lobes,
// widened when shrinking, sharp; colours are weighed by their opacity. An empty picture when the
// source or the target size is empty.
Picture ResampleSharp(const Picture& picture, int width, int height);

}  // namespace morvane::imagekit
