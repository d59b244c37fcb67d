/*
 * Chooses a transparent colour, adds pictures to an image list by alpha or by that colour, and
 * draws single cells back out.
 */
#include "bitmaps/mask_colour.h"

namespace morvane {

imagekit::Rgb PickMaskColour(const imagekit::Picture& picture, bool useCorner,
                             imagekit::Rgb importBackground) {
  // An empty picture has no corner pixel, so it falls back to the import background.
  if (useCorner && !picture.IsEmpty()) return picture.PixelColour(0, 0);
  return importBackground;
}

int AddPictureCells(imagekit::ImageList& images, const imagekit::Picture& picture,
                    imagekit::Rgb maskColour) {
  return picture.HasAlpha() ? images.Add(picture) : images.AddMasked(picture, maskColour);
}

imagekit::Picture ExtractButtonImage(const imagekit::ImageList& images, int index,
                                     imagekit::Rgb background) {
  const bool inList = index >= 0 && index < images.Count();
  return images.Draw(inList ? index : 0, background);
}

}  // namespace morvane
