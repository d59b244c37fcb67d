#pragma once

#include <optional>
#include <string>

#include "imagekit/picture.h"
#include "imagekit/picture_format.h"
#include "imagekit/pixel_geometry.h"

namespace morvane {

// A thumbnail's size in pixels.
struct ThumbnailSize {
  int width = 16;
  int height = 16;
  friend bool operator==(const ThumbnailSize&, const ThumbnailSize&) = default;
};

// Sides of the library list's thumbnails: at least big enough to be seen, at most what the
// narrow list has room for.
inline constexpr int kMinThumbnailSide = 16;
inline constexpr int kMaxThumbnailSide = 64;

// The library list's thumbnails show pictures as big as the loaded toolbar's buttons, each side
// kept within kMinThumbnailSide and kMaxThumbnailSide (no toolbar: 16 x 16).
ThumbnailSize LibraryThumbnailSize(int buttonWidth, int buttonHeight);

// The format a library file's name announces: ".gif", ".bmp", ".jpg", ".jpeg", ".png" and
// ".svg", in any case; nothing for any other name.
std::optional<imagekit::PictureFormat> LibraryPictureFormat(const std::string& fileName);

// The colour that is transparent in a library thumbnail: the origin (bottom-left) pixel.
imagekit::Rgb KeyColour(const imagekit::Picture& picture);

// A library file as a 24-bit picture (transparent areas on white), an SVG drawn at the cell's
// size (see DecodePicture), or nothing when it is no library picture or cannot be read.
std::optional<imagekit::Picture> LoadLibraryPicture(
    const std::string& folder, const std::string& fileName,
    std::optional<imagekit::PixelSize> cell = std::nullopt);

// A library file as a thumbnail of the size (24 bits, nearest-pixel, stretched; an SVG drawn at
// that size, aspect kept, centred), or nothing when it is no library picture or cannot be read.
std::optional<imagekit::Picture> LoadThumbnail(const std::string& folder,
                                               const std::string& fileName, ThumbnailSize size);

}  // namespace morvane
