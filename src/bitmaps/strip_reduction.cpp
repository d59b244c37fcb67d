/*
 * Reduces pictures to 16 or 256 colours with a table from the octree, optionally keeping one
 * background colour exact.
 */
#include "bitmaps/strip_reduction.h"

#include <vector>

#include "bitmaps/octree_quantizer.h"
#include "imagekit/colour_reduction.h"

namespace morvane {

using imagekit::Picture;
using imagekit::Rgb;

Picture ReduceColours(const Picture& picture, int colourCount, bool diffuse) {
  const bool wide = colourCount == 256;
  CQuantizer quantizer(wide ? 256 : 16, wide ? 8 : 4);
  quantizer.ProcessImage(picture);
  return imagekit::ReduceColours(picture, wide ? 8 : 4, quantizer.ColourTable(), diffuse);
}

Picture ReduceKeepingBackground(const Picture& picture, int bits, Rgb background, bool diffuse) {
  // When every colour has an entry there is no error to spread, so diffusion is off whatever the
  // caller asked.
  if (const auto exact = imagekit::ExactPalette(picture, bits, background)) {
    return imagekit::ReduceColours(picture, bits, *exact, false);
  }
  // Both the number of octree entries and the background's index: 4 bits give entries 0 to 14 and
  // the background at 15.
  const int others = (1 << bits) - 1;
  CQuantizer quantizer(others, bits);
  quantizer.ProcessImage(picture, background);
  std::vector<Rgb> table = quantizer.ColourTable();
  // Mapped to the other entries first, so that no colour near the background takes its entry.
  Picture reduced = imagekit::ReduceColours(picture, bits, table, diffuse, background);
  table.push_back(background);
  reduced.SetColourTable(table);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Tested on the original picture, as the reduced one no longer holds the original colours.
      if (picture.PixelColour(x, y) == background) reduced.SetPixelIndex(x, y, others);
    }
  }
  return reduced;
}

}  // namespace morvane
