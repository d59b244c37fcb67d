// Feeds arbitrary bytes to the decoder named by MORVANE_FUZZ_DECODER, then runs what callers do
// first with a picture, so that odd but accepted pictures are exercised too: a thumbnail, sampled
// before it is made 24 bits as the library does, so that a huge declared size that the file fills
// only in part costs no more than it does there.
#include <cstddef>
#include <cstdint>

#include "imagekit/bmp_decoder.h"
#include "imagekit/colour_conversion.h"
#include "imagekit/ico_decoder.h"
#include "imagekit/pcx_decoder.h"
#include "imagekit/resampling.h"
#include "imagekit/tga_decoder.h"
#include "imagekit/wbmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane::imagekit;
  const std::optional<Picture> picture = MORVANE_FUZZ_DECODER(ByteSpan(data, size));
  if (picture) {
    ConvertTo24(ResampleNearest(*picture, 15, 15), Rgb{192, 192, 192});
  }
  return 0;
}
