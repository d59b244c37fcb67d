#pragma once

#include <optional>
#include <string>

#include "imagekit/image_list.h"
#include "imagekit/picture.h"

namespace morvane {

// The variant files beside a strip: its folder, its title and "_TC.bmp", "_GR.bmp", "_HT.bmp".
struct VariantPaths {
  std::string trueColour;
  std::string grayed;
  std::string hot;
};
VariantPaths StripVariantPaths(const std::string& bitmapPath);

// A toolbar's strip: the true-colour variant when it exists and reads, else the strip itself.
std::optional<imagekit::Picture> ReadStripPicture(const std::string& trueColourPath,
                                                  const std::string& bitmapPath);

// Writes a cell of the image list, drawn over the mask colour, as the named file of the temp
// folder and records it there; false when it cannot be written.
bool WriteCellFile(const imagekit::ImageList& images, int cell, imagekit::Rgb maskColour,
                   const std::string& tempFolder, const std::string& name);

}  // namespace morvane
