#include "library/library_index.h"

#include <algorithm>
#include <map>

#include "base/paths.h"
#include "imagekit/picture_loading.h"
#include "imagekit/resampling.h"

namespace morvane {

std::optional<imagekit::PictureFormat> LibraryPictureFormat(const std::string& fileName) {
  using imagekit::PictureFormat;
  static const std::map<std::string, PictureFormat> kFormats{{".gif", PictureFormat::Gif},
                                                             {".bmp", PictureFormat::Bmp},
                                                             {".jpg", PictureFormat::Jpeg},
                                                             {".png", PictureFormat::Png}};
  const auto dot = fileName.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const auto it = kFormats.find(fileName.substr(dot));
  if (it == kFormats.end()) return std::nullopt;
  return it->second;
}

imagekit::Rgb KeyColour(const imagekit::Picture& picture) {
  return picture.PixelColour(0, 0);
}

std::optional<imagekit::Picture> LoadLibraryPicture(const std::string& folder,
                                                    const std::string& fileName) {
  const auto format = LibraryPictureFormat(fileName);
  if (!format) return std::nullopt;
  return imagekit::LoadPicture24(JoinPath(folder, fileName), imagekit::Rgb{255, 255, 255}, format);
}

std::optional<imagekit::Picture> LoadThumbnail(const std::string& folder,
                                               const std::string& fileName) {
  const auto picture = LoadLibraryPicture(folder, fileName);
  if (!picture) return std::nullopt;
  return imagekit::ResampleNearest(*picture, kThumbnailSize, kThumbnailSize);
}

}  // namespace morvane
