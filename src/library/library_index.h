#pragma once

#include <optional>
#include <string>

#include "imagekit/picture.h"
#include "imagekit/picture_format.h"

namespace morvane {

inline constexpr int kThumbnailSize = 15;

// The format a library file's name announces: ".gif", ".bmp", ".jpg" and ".png" exactly, in
// that case; nothing for any other name.
std::optional<imagekit::PictureFormat> LibraryPictureFormat(const std::string& fileName);

// The colour that is transparent in a library thumbnail: the origin (bottom-left) pixel.
imagekit::Rgb KeyColour(const imagekit::Picture& picture);

// A library file as a 24-bit picture (transparent areas on white), or nothing when it is no
// library picture or cannot be read.
std::optional<imagekit::Picture> LoadLibraryPicture(const std::string& folder,
                                                    const std::string& fileName);

// A library file as a 15 x 15 thumbnail (24 bits, nearest-pixel), or nothing when it is no
// library picture or cannot be read.
std::optional<imagekit::Picture> LoadThumbnail(const std::string& folder,
                                               const std::string& fileName);

}  // namespace morvane
