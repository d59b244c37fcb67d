#pragma once

#include "imagekit/image_list.h"
#include "imagekit/picture.h"

namespace morvane {

// The colour that turns transparent when a picture enters the image list: the picture's origin
// pixel (bottom-left as shown) with "Use top left corner", else the import background colour.
imagekit::Rgb PickMaskColour(const imagekit::Picture& picture, bool useCorner,
                             imagekit::Rgb importBackground);

// Picture index of the list drawn over the background colour; an index outside the list draws
// the first picture, as the platform's list does after swapping it to the front.
imagekit::Picture ExtractButtonImage(const imagekit::ImageList& images, int index,
                                     imagekit::Rgb background);

}  // namespace morvane
