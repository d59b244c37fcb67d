#pragma once

#include <vector>

#include "base/button_entry.h"
#include "imagekit/image_list.h"
#include "imagekit/picture.h"
#include "imagekit/rgb.h"

namespace morvane {

// Number of BUTTON entries: the cells a toolbar's strip must hold.
int CountButtons(const std::vector<ButtonEntry>& entries);

// The toolbar's strip with every pixel's own colour and transparency (24 bits and an alpha
// plane): one cell per BUTTON entry in button order, because the toolbar gives button k the k-th
// cell, a button without picture wholly transparent; then the extra cells, the strip's artwork
// beyond its buttons, top-aligned. Empty without buttons.
imagekit::Picture ComposeTransparentStrip(const std::vector<ButtonEntry>& entries,
                                          const imagekit::ImageList& images,
                                          const imagekit::Picture& extraCells = {});

// ComposeTransparentStrip blended onto the background colour: 24 bits without alpha, each
// picture's opaque pixels unchanged and its transparent ones in the background colour.
imagekit::Picture ComposeStrip(const std::vector<ButtonEntry>& entries,
                               const imagekit::ImageList& images, imagekit::Rgb background,
                               const imagekit::Picture& extraCells = {});

}  // namespace morvane
