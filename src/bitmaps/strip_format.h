#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "imagekit/picture.h"

namespace morvane {

// How a toolbar's strip file stores its pixels, so that Generate writes it back alike: 4 bits
// (16 colours, also for 1-bit strips), 8 bits (256 colours), 24 bits (also for 16-bit strips) or
// 32 bits; alpha only for 32 bits whose fourth bytes are not all zero.
struct StripFormat {
  int bitsPerPixel = 4;
  bool hasAlpha = false;

  friend bool operator==(const StripFormat&, const StripFormat&) = default;
};

// The format of a strip file's bytes; the 16-colour format of new toolbars when they hold no
// picture.
StripFormat StripFormatOf(std::span<const std::uint8_t> file);
// The same from the file's first bytes (its headers) and the picture decoded from the whole file,
// which tells what the headers do not (a 32-bit file's alpha, another format's depth).
StripFormat StripFormatOf(std::span<const std::uint8_t> headers, const imagekit::Picture& decoded);

// StripFormatOf the file at path; the 16-colour format when it cannot be read.
StripFormat ReadStripFormat(const std::string& path);
// ReadStripFormat of the file the picture was decoded from: only the file's headers are read, the
// picture is not decoded again.
StripFormat ReadStripFormat(const std::string& path, const imagekit::Picture& decoded);

}  // namespace morvane
