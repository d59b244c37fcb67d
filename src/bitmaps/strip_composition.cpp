#include "bitmaps/strip_composition.h"

#include <algorithm>

#include "imagekit/picture_copy.h"

namespace morvane {

int CountButtons(const std::vector<ButtonEntry>& entries) {
  return static_cast<int>(std::count_if(
      entries.begin(), entries.end(), [](const ButtonEntry& e) { return e.Kind == kButtonKind; }));
}

imagekit::Picture ComposeStrip(const std::vector<ButtonEntry>& entries,
                               const imagekit::ImageList& images, imagekit::Rgb background) {
  const int buttons = CountButtons(entries);
  if (buttons == 0) return {};
  const int width = images.CellWidth();
  imagekit::Picture strip(buttons * width, images.CellHeight(), 24);
  int cell = 0;
  for (const ButtonEntry& entry : entries) {
    if (entry.Kind != kButtonKind) continue;
    // An index of -1 (no picture) draws the background alone.
    imagekit::PastePicture(strip, cell++ * width, 0, images.Draw(entry.ImageIndex, background));
  }
  return strip;
}

}  // namespace morvane
