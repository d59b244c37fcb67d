/*
 * Tells library pictures from other files by their names and loads them, either as whole 24-bit
 * pictures or as thumbnails. Both loaders ask LibraryPictureFormat first, so a file with any other
 * ending is turned down before it is read.
 */
#include "library/library_index.h"

#include <algorithm>
#include <map>

#include "base/paths.h"
#include "base/strings.h"
#include "imagekit/colour_conversion.h"
#include "imagekit/picture_loading.h"
#include "imagekit/resampling.h"

namespace morvane {

namespace {

constexpr imagekit::Rgb kLibraryBackground{255, 255, 255};

// A side of 15 becomes 16, one of 100 becomes 64, and 0 (no toolbar) becomes 16.
int ThumbnailSide(int buttonSide) {
  return std::clamp(buttonSide, kMinThumbnailSide, kMaxThumbnailSide);
}

}  // namespace

// Each side is limited by itself, so the proportions may change: 100 x 20 becomes 64 x 20.
ThumbnailSize LibraryThumbnailSize(int buttonWidth, int buttonHeight) {
  return ThumbnailSize{ThumbnailSide(buttonWidth), ThumbnailSide(buttonHeight)};
}

std::optional<imagekit::PictureFormat> LibraryPictureFormat(const std::string& fileName) {
  using imagekit::PictureFormat;
  // The keys must be in lower case, because the ending is lowered before it is looked up.
  static const std::map<std::string, PictureFormat> kFormats{
      {".gif", PictureFormat::Gif},   {".bmp", PictureFormat::Bmp}, {".jpg", PictureFormat::Jpeg},
      {".jpeg", PictureFormat::Jpeg}, {".png", PictureFormat::Png}, {".svg", PictureFormat::Svg}};
  // Only the last dot counts: "a.bmp.PNG" is looked up as ".png", and a name ending in a dot finds
  // nothing.
  const auto dot = fileName.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const auto it = kFormats.find(LowerCase(fileName.substr(dot)));
  if (it == kFormats.end()) return std::nullopt;
  return it->second;
}

imagekit::Rgb KeyColour(const imagekit::Picture& picture) {
  return picture.PixelColour(0, 0);
}

std::optional<imagekit::Picture> LoadLibraryPicture(const std::string& folder,
                                                    const std::string& fileName,
                                                    std::optional<imagekit::PixelSize> cell) {
  const auto format = LibraryPictureFormat(fileName);
  if (!format) return std::nullopt;
  return imagekit::LoadPicture24(JoinPath(folder, fileName), kLibraryBackground, format, cell);
}

// Sampling picks pixels and the conversion to 24 bits works on each pixel alone, so sampling
// first gives the same thumbnail for a fraction of the work on large pictures.
std::optional<imagekit::Picture> LoadThumbnail(const std::string& folder,
                                               const std::string& fileName, ThumbnailSize size) {
  const auto format = LibraryPictureFormat(fileName);
  if (!format) return std::nullopt;
  // The thumbnail size is passed as the cell too, so an SVG is drawn at that size instead of being
  // sampled down from another.
  const auto picture = imagekit::LoadPicture(JoinPath(folder, fileName), format,
                                             imagekit::PixelSize{size.width, size.height});
  if (!picture) return std::nullopt;
  return imagekit::ConvertTo24(imagekit::ResampleNearest(*picture, size.width, size.height),
                               kLibraryBackground);
}

}  // namespace morvane
