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

// The document rendered at exactly width x height, 24 bits with alpha: scaled to fit with the
// aspect of its own size (see SvgOwnSize, unrounded) kept, centred, the rest transparent; a
// document without a size of its own is drawn into the whole. Nothing when it cannot be read or
// the size is not accepted (IsAcceptableSize).
std::optional<Picture> RenderSvg(ByteSpan data, int width, int height);

// The document's own size: its width and height where both are lengths (not percentages), else
// the size of its viewBox, each rounded up to whole pixels. Nothing when it has neither, when
// that size is past the pixel limit, or when it cannot be read.
std::optional<PixelSize> SvgOwnSize(ByteSpan data);

// The document at its own size (SvgOwnSize), drawn at its own scale from the top left; nothing
// when it has none.
std::optional<Picture> DecodeSvg(ByteSpan data);

// Why this system reads no SVG ("SVG pictures are not read on Windows"); empty where it does.
std::string_view SvgUnavailableText();

}  // namespace morvane::imagekit
