#pragma once

#include <optional>
#include <string>
#include <vector>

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

// A strip file as read; nothing when it does not read.
std::optional<StripPicture> ReadStripPicture(const std::string& path);

// A strip with the true colours of its "_TC" variant where the two are in step.
struct TrueColourStrip {
  imagekit::Picture picture;
  // The cells taken from the strip, counted from 0; the columns after the last whole cell count
  // as one more.
  std::vector<int> staleCells;
  // False for a variant Generate never writes beside this strip (another size, an indexed
  // picture, alpha where the strip has none or none where it has): the picture is the strip.
  bool matched = true;
};

// The strip with each cell of the variant that is in step with the strip's: one that Generate
// writes the strip's cell from, pixel for pixel, at the strip's depth (the same colour at 24 and
// 32 bits, the same alpha too with alpha; at 4 and 8 bits the strip's own colour table mapped as
// Generate maps it, a colour the table holds to itself and any other to the nearest entry but the
// last, which the background has to itself). Every other cell is the strip's, so that an edit that
// reached the strip is never undone by an older variant. Only the top cellHeight rows are
// compared, as only they are cut.
TrueColourStrip WithTrueColourCells(imagekit::Picture strip, imagekit::Picture trueColour,
                                    int cellWidth, int cellHeight);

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
