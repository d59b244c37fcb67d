#pragma once

namespace morvane {

// A number as the 16-bit ID the resource compiler makes of it: commands and resources are
// WORDs, so -32757 and 0x1800B both stand for 0x800B.
inline long long IdValue(long long value) {
  return value & 0xFFFF;
}

}  // namespace morvane
