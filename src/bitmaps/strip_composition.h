#pragma once

#include <vector>

#include "base/button_entry.h"
#include "imagekit/image_list.h"
#include "imagekit/picture.h"
#include "imagekit/rgb.h"

namespace morvane {

// Number of BUTTON entries: the cells a toolbar's strip must hold.
int CountButtons(const std::vector<ButtonEntry>& entries);

// The toolbar's strip as a 24-bit picture: one cell per BUTTON entry in button order, because
// the toolbar gives button k the k-th cell. Each cell is the entry's picture over the background
// colour, or the background alone for a button without one. Empty without buttons.
imagekit::Picture ComposeStrip(const std::vector<ButtonEntry>& entries,
                               const imagekit::ImageList& images, imagekit::Rgb background);

}  // namespace morvane
