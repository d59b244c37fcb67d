#include "bitmaps/strip_saving.h"

#include "bitmaps/strip_depth.h"
#include "bitmaps/strip_reduction.h"

namespace morvane {

imagekit::Picture StripAtChosenDepth(imagekit::Picture strip, int depthSelection) {
  switch (static_cast<DepthChoice>(depthSelection)) {
    case DepthChoice::Colours256:
      return ReduceColours(strip, 256, true);
    case DepthChoice::TrueColour:
      return strip;
    default:  // "16", and a list without selection
      return ReduceColours(strip, 16, true);
  }
}

}  // namespace morvane
