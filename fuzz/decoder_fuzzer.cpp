// Feeds arbitrary bytes to the decoder named by MORVANE_FUZZ_DECODER, then runs what callers do
// first with a picture, so that odd but accepted pictures are exercised too.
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
    ResampleNearest(ConvertTo24(*picture, Rgb{192, 192, 192}), 15, 15);
  }
  return 0;
}
