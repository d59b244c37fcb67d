#pragma once

#include <vector>

#include "imagekit/picture.h"

namespace morvane {

// One button of the preview toolbar: its position is its command number, so a position the
// toolbar reports is an index into the button entries.
struct PreviewButton {
  bool separator = false;
  int picture = -1;  // index into the editor's image list, -1 for none
  bool operator==(const PreviewButton&) const = default;
};

// What the preview toolbar and the strip preview show, as of the last refresh.
struct PreviewState {
  bool visible = false;
  std::vector<PreviewButton> buttons;
  int pictureWidth = 0;
  int pictureHeight = 0;
  imagekit::Picture strip;  // the composed strip shown in the bitmap preview
};

}  // namespace morvane
