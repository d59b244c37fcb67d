/*
 * Brings a strip to the colour depth picked in a list before it is saved.
 */
#include "bitmaps/strip_saving.h"

#include "bitmaps/strip_depth.h"
#include "bitmaps/strip_reduction.h"

namespace morvane {

imagekit::Picture StripAtChosenDepth(imagekit::Picture strip, int depthSelection,
                                     imagekit::Rgb background) {
  switch (static_cast<DepthChoice>(depthSelection)) {
    case DepthChoice::Colours256:
      return ReduceKeepingBackground(strip, 8, background, true);
    case DepthChoice::TrueColour:
      // Returning the by-value parameter moves it, so the pixels are not copied here.
      return strip;
    default:  // "16", and a list without selection
      return ReduceKeepingBackground(strip, 4, background, true);
  }
}

}  // namespace morvane
