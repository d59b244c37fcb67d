#pragma once

#include <optional>
#include <string_view>

#include "imagekit/byte_reader.h"
#include "imagekit/picture.h"
#include "imagekit/pixel_geometry.h"

namespace morvane::imagekit {

// SVG documents drawn into pictures: by librsvg where the system has it, nowhere on Windows,
// which has no codec for SVG. Only SVG text is read (LooksLikeSvg), never compressed SVG, and no
// file a document refers to is loaded; lengths in physical units count 96 pixels an inch.

// The document rendered at exactly width x height, 24 bits with alpha: drawn as it asks to be
// fitted into a viewport of that size, which by default scales it to fit with its aspect kept and
// centres it, the rest transparent. Nothing when it cannot be read or the size is not accepted
// (IsAcceptableSize).
std::optional<Picture> RenderSvg(ByteSpan data, int width, int height);

// The document's own size: its width and height where both are lengths (not percentages), else
// the size of its viewBox, each rounded up to whole pixels. Nothing when it has neither or cannot
// be read.
std::optional<PixelSize> SvgOwnSize(ByteSpan data);

// RenderSvg at the document's own size; nothing when that size is not accepted.
std::optional<Picture> DecodeSvg(ByteSpan data);

// Why this system reads no SVG ("SVG pictures are not read on Windows"); empty where it does.
std::string_view SvgUnavailableText();

}  // namespace morvane::imagekit
