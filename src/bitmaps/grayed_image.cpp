/*
 * Hands the whole picture to the image kit's grey conversion.
 */
#include "bitmaps/grayed_image.h"

#include "imagekit/colour_conversion.h"

namespace morvane {

imagekit::Picture MakeGrayedImage(const imagekit::Picture& picture) {
  return imagekit::ConvertToGrey(picture);
}

}  // namespace morvane
