#include "bitmaps/strip_reduction.h"

#include "bitmaps/octree_quantizer.h"
#include "imagekit/colour_reduction.h"

namespace morvane {

imagekit::Picture ReduceColours(const imagekit::Picture& picture, int colourCount, bool diffuse) {
  const bool wide = colourCount == 256;
  CQuantizer quantizer(wide ? 256 : 16, wide ? 8 : 4);
  quantizer.ProcessImage(picture);
  return imagekit::ReduceColours(picture, wide ? 8 : 4, quantizer.ColourTable(), diffuse);
}

}  // namespace morvane
