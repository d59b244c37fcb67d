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

// A strip as read, with the file it came from; no picture when memory ran out reading that file.
struct StripPicture {
  imagekit::Picture picture;
  std::string path;
  bool outOfMemory = false;
};

// A toolbar's strip: the true-colour variant when it exists and reads, else the strip itself.
// Nothing when neither reads.
std::optional<StripPicture> ReadStripPicture(const std::string& trueColourPath,
                                             const std::string& bitmapPath);

// The error for a strip that, cut into cells cellHeight pixels high, gives a strip of more pixels
// than any picture may have (kMaxPicturePixels): Generate could never write it back, and holding
// its cells would take memory out of all proportion to the file. Nothing for a strip that fits.
std::optional<std::string> OversizedStripProblem(const StripPicture& strip, int cellHeight);

// The strip's columns after its first cells (cell width x cells pixels), cut as the image list
// cuts cells: the top cellHeight rows, with the strip's own alpha or, without one, the mask
// colour transparent. Empty when the strip holds nothing beyond those cells.
imagekit::Picture CutExtraCells(const imagekit::Picture& strip, int cellWidth, int cellHeight,
                                int cells, imagekit::Rgb maskColour);

// Writes a cell of the image list, drawn over the mask colour, as the named file of the temp
// folder, whose record the caller notes it in; false when it cannot be written.
bool WriteCellFile(const imagekit::ImageList& images, int cell, imagekit::Rgb maskColour,
                   const std::string& tempFolder, const std::string& name);

// What WriteAlphaCellFile wrote: whether it could, and the mask colour the file needs when it
// reads back.
struct AlphaCellFile {
  bool written = false;
  std::optional<imagekit::Rgb> maskColour;
  imagekit::Picture picture;  // what the file holds
};

// Writes a cell with its own colours and alpha as the named 32-bit BMP of the temp folder (noted
// by the caller, as for WriteCellFile). A wholly transparent cell, which such a file cannot hold
// (alpha zero throughout reads as opaque), becomes a 24-bit file of its first pixel's colour, and
// that colour is its mask colour. A cell outside the list writes the first one, as WriteCellFile
// does.
AlphaCellFile WriteAlphaCellFile(const imagekit::ImageList& images, int cell,
                                 const std::string& tempFolder, const std::string& name);

}  // namespace morvane
