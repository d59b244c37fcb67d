/*
 * Finds and reads a toolbar's strip, separates the artwork beyond its button cells, and writes
 * single cells of an image list to temp files. Cutting and writing both go through image lists, so
 * masks and alpha are treated the same way as for ordinary button pictures.
 */
#include "bitmaps/strip_loading.h"

#include "base/paths.h"
#include "bitmaps/mask_colour.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/colour_conversion.h"
#include "imagekit/picture_copy.h"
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

}  // namespace

VariantPaths StripVariantPaths(const std::string& bitmapPath) {
  const PathParts parts = SplitPath(bitmapPath);
  const std::string stem = parts.folder + parts.title;
  return {stem + "_TC.bmp", stem + "_GR.bmp", stem + "_HT.bmp"};
}

std::optional<StripPicture> ReadStripPicture(const std::string& trueColourPath,
                                             const std::string& bitmapPath) {
  // A variant that exists but does not load falls through to the strip itself.
  if (IsExistingFile(trueColourPath)) {
    if (auto picture = imagekit::LoadPicture(trueColourPath)) {
      return StripPicture{std::move(*picture), trueColourPath};
    }
  }
  if (auto picture = imagekit::LoadPicture(bitmapPath)) {
    return StripPicture{std::move(*picture), bitmapPath};
  }
  return std::nullopt;
}

imagekit::Picture CutExtraCells(const imagekit::Picture& strip, int cellWidth, int cellHeight,
                                int cells, imagekit::Rgb maskColour) {
  // Computed in 64 bits, as the product could overflow an int before the width check. Cells 16
  // wide and 3 in number give left 48, leaving 12 columns of a strip 60 wide.
  const long long left = static_cast<long long>(cellWidth) * cells;
  if (cellWidth <= 0 || cellHeight <= 0 || cells < 0 || left >= strip.Width()) return {};
  const int width = strip.Width() - static_cast<int>(left);
  // One cell as wide as all the remaining columns, so the artwork stays in one piece and is drawn
  // back as cell 0.
  imagekit::ImageList extra(width, cellHeight);
  const imagekit::Picture columns =
      imagekit::CopyRect(strip, static_cast<int>(left), 0, width, strip.Height());
  AddPictureCells(extra, columns, maskColour);
  return extra.DrawWithAlpha(0);
}

bool WriteCellFile(const imagekit::ImageList& images, int cell, imagekit::Rgb maskColour,
                   const std::string& tempFolder, const std::string& name) {
  return imagekit::SaveBmp(ExtractButtonImage(images, cell, maskColour),
                           JoinPath(tempFolder, name));
}

AlphaCellFile WriteAlphaCellFile(const imagekit::ImageList& images, int cell,
                                 const std::string& tempFolder, const std::string& name) {
  const bool inList = cell >= 0 && cell < images.Count();
  // The picture is drawn before anything is written, because its alpha decides the file type.
  AlphaCellFile file{false, std::nullopt, images.DrawWithAlpha(inList ? cell : 0)};
  const std::string path = JoinPath(tempFolder, name);
  if (IsWhollyTransparent(file.picture)) {
    // Read before the conversion, which uses it as the background: with alpha zero everywhere,
    // every pixel becomes this colour.
    file.maskColour = file.picture.PixelColour(0, 0);
    file.picture = imagekit::ConvertTo24(file.picture, *file.maskColour);
    file.written = imagekit::SaveBmp(file.picture, path);
  } else {
    file.written = imagekit::SaveBmp32(file.picture, path);
  }
  return file;
}

}  // namespace morvane
