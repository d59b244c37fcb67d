#pragma once

#include <optional>

#include "imagekit/image_list.h"
#include "imagekit/picture.h"

namespace morvane {

// The colour that turns transparent when a picture enters the image list: the picture's origin
// pixel (bottom-left as shown) with "Use top left corner", else the import background colour.
imagekit::Rgb PickMaskColour(const imagekit::Picture& picture, bool useCorner,
                             imagekit::Rgb importBackground);

// The colour that turns transparent in the picture's cells: none for a picture with an alpha
// plane, which keeps its own transparency; otherwise maskColour.
std::optional<imagekit::Rgb> CellMask(const imagekit::Picture& picture, imagekit::Rgb maskColour);

// Adds the picture to the list, cut into cells: a picture with an alpha plane keeps its own
// transparency (the mask colour does not apply to it, so its opaque pixels of that colour stay),
// any other one has every pixel of the mask colour transparent. The index of the first new cell,
// -1 when none was added.
int AddPictureCells(imagekit::ImageList& images, const imagekit::Picture& picture,
                    imagekit::Rgb maskColour);

// Picture index of the list drawn over the background colour; an index outside the list draws
// the first picture, as the platform's list does after swapping it to the front.
imagekit::Picture ExtractButtonImage(const imagekit::ImageList& images, int index,
                                     imagekit::Rgb background);

}  // namespace morvane
