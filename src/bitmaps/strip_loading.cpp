#include "bitmaps/strip_loading.h"

#include "base/paths.h"
#include "bitmaps/mask_colour.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/colour_conversion.h"
#include "imagekit/picture_loading.h"

namespace morvane {

namespace {

bool IsWhollyTransparent(const imagekit::Picture& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.PixelAlpha(x, y) != 0) return false;
    }
  }
  return true;
}

// A variant that memory cannot hold is not replaced by the strip, whose colours may differ.
std::optional<StripPicture> ReadStripFile(const std::string& path) {
  imagekit::PictureLoad load = imagekit::TryLoadPicture(path);
  if (load.picture) return StripPicture{std::move(*load.picture), path};
  if (load.outOfMemory) return StripPicture{{}, path, true};
  return std::nullopt;
}

}  // namespace

VariantPaths StripVariantPaths(const std::string& bitmapPath) {
  const PathParts parts = SplitPath(bitmapPath);
  const std::string stem = parts.folder + parts.title;
  return {stem + "_TC.bmp", stem + "_GR.bmp", stem + "_HT.bmp"};
}

std::optional<StripPicture> ReadStripPicture(const std::string& trueColourPath,
                                             const std::string& bitmapPath) {
  if (IsExistingFile(trueColourPath)) {
    if (auto strip = ReadStripFile(trueColourPath)) return strip;
  }
  return ReadStripFile(bitmapPath);
}

std::optional<std::string> OversizedStripProblem(const StripPicture& strip, int cellHeight) {
  const int width = strip.picture.Width();
  if (imagekit::IsAcceptableSize(width, cellHeight)) return std::nullopt;
  return "The bitmap " + strip.path + " is too large: " + std::to_string(width) +
         " pixels wide, with buttons " + std::to_string(cellHeight) +
         " pixels high it makes a strip of more than " +
         std::to_string(imagekit::kMaxPicturePixels) + " pixels.";
}

imagekit::Picture CutExtraCells(const imagekit::Picture& strip, int cellWidth, int cellHeight,
                                int cells, imagekit::Rgb maskColour) {
  const long long left = static_cast<long long>(cellWidth) * cells;
  if (cellWidth <= 0 || cellHeight <= 0 || cells < 0 || left >= strip.Width()) return {};
  const int width = strip.Width() - static_cast<int>(left);
  return imagekit::CutCell(strip, static_cast<int>(left), width, cellHeight,
                           CellMask(strip, maskColour));
}

bool WriteCellFile(const imagekit::ImageList& images, int cell, imagekit::Rgb maskColour,
                   const std::string& tempFolder, const std::string& name) {
  return imagekit::SaveBmp(ExtractButtonImage(images, cell, maskColour),
                           JoinPath(tempFolder, name));
}

AlphaCellFile WriteAlphaCellFile(const imagekit::ImageList& images, int cell,
                                 const std::string& tempFolder, const std::string& name) {
  const bool inList = cell >= 0 && cell < images.Count();
  AlphaCellFile file{false, std::nullopt, images.DrawWithAlpha(inList ? cell : 0)};
  const std::string path = JoinPath(tempFolder, name);
  if (IsWhollyTransparent(file.picture)) {
    file.maskColour = file.picture.PixelColour(0, 0);
    file.picture = imagekit::ConvertTo24(file.picture, *file.maskColour);
    file.written = imagekit::SaveBmp(file.picture, path);
  } else {
    file.written = imagekit::SaveBmp32(file.picture, path);
  }
  return file;
}

}  // namespace morvane
