#pragma once

#include <memory>
#include <string>

#include "imagekit/image_list.h"
#include "library/library_index.h"
#include "library/library_list_fill.h"
#include "library/library_rows.h"

namespace morvane {

// What the library list shows: the library folder (with trailing separator), its rows and their
// thumbnails.
struct LibraryView {
  std::string folder;
  LibraryRows rows;
  imagekit::ImageList images{kMinThumbnailSide, kMinThumbnailSide};
  // Shared with library fills that may still run on other threads.
  std::shared_ptr<ThumbnailCache> thumbnailCache = std::make_shared<ThumbnailCache>();
};

}  // namespace morvane
