#pragma once

#include <memory>
#include <string>
#include <vector>

#include "imagekit/image_list.h"
#include "library/fill_control.h"
#include "library/library_index.h"
#include "library/library_rows.h"
#include "library/stamped_cache.h"

namespace morvane {

// A library picture made small, with the colour that is transparent in it.
struct LibraryThumbnail {
  imagekit::Picture picture;  // 24 bits
  imagekit::Rgb key;
};

// Thumbnails by file path and size; a null one stands for a file that could not be read.
using ThumbnailCache = StampedCache<std::shared_ptr<const LibraryThumbnail>>;

// What the library list shows of a folder.
struct LibraryListContent {
  std::vector<LibraryItem> items;  // the pictures, in the order the file system lists them
  imagekit::ImageList thumbnails;  // the items' thumbnails, KeyColour transparent
  bool complete = true;            // false when the fill was cancelled: then it holds nothing
};

// The library pictures of a folder (with trailing separator) as thumbnails of the size; its
// sub-folders are not visited, files that cannot be read are left out, a missing folder gives
// no items. Files the cache holds unchanged are not read again. Runs on any thread; progress
// counts the pictures listed.
LibraryListContent FillLibraryList(const std::string& folder, ThumbnailSize size,
                                   ThumbnailCache& cache, const FillControl& control = {});

}  // namespace morvane
