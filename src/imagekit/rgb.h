#pragma once

#include <cstdint>

namespace morvane::imagekit {

// One colour as red, green and blue bytes.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace morvane::imagekit
