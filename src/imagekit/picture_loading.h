#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "imagekit/picture.h"
#include "imagekit/picture_format.h"
#include "imagekit/pixel_geometry.h"

namespace morvane::imagekit {

// The format a file's first bytes announce, if any. TGA and WBMP have no signature and are
// recognised last, by the plausibility of their headers.
std::optional<PictureFormat> DetectFormat(std::span<const std::uint8_t> data);

// Decodes a picture held in memory. A hint is tried first; when it fails (or is absent) every
// format the content could be is tried, DetectFormat's first. A picture taken for a cell of a
// given size: an SVG, which has no pixels of its own, is rendered at exactly that size (see
// RenderSvg); any other picture keeps its own size. Without a cell an SVG takes its own size
// (DecodeSvg). Never throws; returns nothing for unreadable, truncated or oversized data (see
// kMaxPicturePixels).
std::optional<Picture> DecodePicture(std::span<const std::uint8_t> data,
                                     std::optional<PictureFormat> hint = std::nullopt,
                                     std::optional<PixelSize> cell = std::nullopt);

// LoadPicture made 24 bits, its transparency blended onto background (see ConvertTo24).
std::optional<Picture> LoadPicture24(const std::filesystem::path& path, Rgb background,
                                     std::optional<PictureFormat> hint = std::nullopt,
                                     std::optional<PixelSize> cell = std::nullopt);

// Reads the file and decodes it like DecodePicture. Nothing when the file cannot be read or is not
// a regular file (a FIFO or a device is never waited for, see ReadRegularFile).
std::optional<Picture> LoadPicture(const std::filesystem::path& path,
                                   std::optional<PictureFormat> hint = std::nullopt,
                                   std::optional<PixelSize> cell = std::nullopt);

// What TryLoadPicture found: the picture, or nothing and whether it was memory that ran out
// (while reading or decoding) rather than the file that could not be read, and the reason when
// it is of a format this system does not read ("SVG pictures are not read on Windows").
struct PictureLoad {
  std::optional<Picture> picture;
  bool outOfMemory = false;
  std::string unreadFormat;
};

// LoadPicture for a caller that tells the person why a picture did not load.
PictureLoad TryLoadPicture(const std::filesystem::path& path,
                           std::optional<PictureFormat> hint = std::nullopt,
                           std::optional<PixelSize> cell = std::nullopt);

// The format the file's content announces (DetectFormat); nothing when it announces none or the
// file cannot be read.
std::optional<PictureFormat> DetectFileFormat(const std::filesystem::path& path);

}  // namespace morvane::imagekit
