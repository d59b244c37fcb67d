#include "bitmaps/strip_loading.h"

#include "base/paths.h"
#include "base/temp_folder.h"
#include "bitmaps/mask_colour.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/picture_loading.h"

namespace morvane {

VariantPaths StripVariantPaths(const std::string& bitmapPath) {
  const PathParts parts = SplitPath(bitmapPath);
  const std::string stem = parts.folder + parts.title;
  return {stem + "_TC.bmp", stem + "_GR.bmp", stem + "_HT.bmp"};
}

std::optional<imagekit::Picture> ReadStripPicture(const std::string& trueColourPath,
                                                  const std::string& bitmapPath) {
  if (IsExistingFile(trueColourPath)) {
    if (auto picture = imagekit::LoadPicture(trueColourPath)) return picture;
  }
  return imagekit::LoadPicture(bitmapPath);
}

bool WriteCellFile(const imagekit::ImageList& images, int cell, imagekit::Rgb maskColour,
                   const std::string& tempFolder, const std::string& name) {
  const std::string path = JoinPath(tempFolder, name);
  if (!imagekit::SaveBmp(ExtractButtonImage(images, cell, maskColour), path)) return false;
  RecordTempFile(tempFolder, name);
  return true;
}

}  // namespace morvane
