#pragma once

#include <cstdint>
#include <span>
#include <string>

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

// StripFormatOf the file at path; the 16-colour format when it cannot be read.
StripFormat ReadStripFormat(const std::string& path);

}  // namespace morvane
