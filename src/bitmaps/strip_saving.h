#pragma once

#include "imagekit/picture.h"
#include "imagekit/rgb.h"

namespace morvane {

inline constexpr char kBitmapSavedMessage[] = "Bitmap saved";
inline constexpr char kBitmapNotSavedMessage[] = "Can't save bitmap";
inline constexpr char kNoButtonsMessage[] = "The toolbar has no buttons: no bitmap was written.";

// The strip at a depth of the "Color Depth" list (a DepthChoice, or -1 for none, which saves 16
// colours): 16 and 256 colours with error diffusion and the background colour kept exactly (see
// ReduceKeepingBackground), true colour as it is (the strip itself, not a copy, when the caller
// passes it on).
imagekit::Picture StripAtChosenDepth(imagekit::Picture strip, int depthSelection,
                                     imagekit::Rgb background);

}  // namespace morvane
