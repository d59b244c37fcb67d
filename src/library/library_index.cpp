#include "library/library_index.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "base/paths.h"
#include "imagekit/picture_loading.h"
#include "imagekit/resampling.h"

namespace fs = std::filesystem;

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

void RefreshLibraryList(Editor& editor, const std::string& folder) {
  editor.m_libraryRows.Clear();
  editor.m_libraryImages = imagekit::ImageList(kThumbnailSize, kThumbnailSize);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) continue;
    const std::string name = it->path().filename().string();
    const auto thumbnail = LoadThumbnail(folder, name);
    if (!thumbnail) continue;
    const int index = editor.m_libraryImages.AddMasked(*thumbnail, KeyColour(*thumbnail));
    editor.m_libraryRows.Append(LibraryItem{name, index});
  }
}

}  // namespace morvane
