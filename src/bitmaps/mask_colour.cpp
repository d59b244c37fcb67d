/*
 * Settles which colour, if any, turns transparent when a picture is cut into image list cells, and
 * draws cells back out over a colour.
 */
#include "bitmaps/mask_colour.h"

namespace morvane {

imagekit::Rgb PickMaskColour(const imagekit::Picture& picture, bool useCorner,
                             imagekit::Rgb importBackground) {
  // An empty picture has no corner pixel, so it takes the import background even with useCorner
  // set.
  if (useCorner && !picture.IsEmpty()) return picture.PixelColour(0, 0);
  return importBackground;
}

std::optional<imagekit::Rgb> CellMask(const imagekit::Picture& picture, imagekit::Rgb maskColour) {
  if (picture.HasAlpha()) return std::nullopt;
  return maskColour;
}

int AddPictureCells(imagekit::ImageList& images, const imagekit::Picture& picture,
                    imagekit::Rgb maskColour) {
  const std::optional<imagekit::Rgb> mask = CellMask(picture, maskColour);
  // No mask means the picture's own alpha decides.
  return mask ? images.AddMasked(picture, *mask) : images.Add(picture);
}

imagekit::Picture ExtractButtonImage(const imagekit::ImageList& images, int index,
                                     imagekit::Rgb background) {
  const bool inList = index >= 0 && index < images.Count();
  return images.Draw(inList ? index : 0, background);
}

}  // namespace morvane
