/*
 * Turns a folder into the rows and image list of the library list. The listed names go through
 * MakeForEachFile, which yields one thumbnail or null per name, and the readable ones are then
 * added in listing order.
 */
#include "library/library_list_fill.h"

#include "library/cached_files_fill.h"
#include "library/library_folder.h"

namespace morvane {

namespace {

// What a cached thumbnail depends on besides its file.
std::string Variant(ThumbnailSize size) {
  return std::to_string(size.width) + 'x' + std::to_string(size.height);
}

std::shared_ptr<const LibraryThumbnail> MakeThumbnail(const std::string& folder,
                                                      const std::string& name, ThumbnailSize size) {
  auto picture = LoadThumbnail(folder, name, size);
  if (!picture) return nullptr;
  // Read from the finished thumbnail, as sampling may not have picked the file's own corner pixel.
  const imagekit::Rgb key = KeyColour(*picture);
  return std::make_shared<const LibraryThumbnail>(LibraryThumbnail{std::move(*picture), key});
}

}  // namespace

LibraryListContent FillLibraryList(const std::string& folder, ThumbnailSize size,
                                   ThumbnailCache& cache, const FillControl& control) {
  LibraryListContent content{{}, imagekit::ImageList(size.width, size.height)};
  const auto listing = ListLibraryFolder(folder, control);
  // A folder that cannot be listed still counts as complete, just empty.
  if (!listing) return content;
  const std::vector<std::string>& names = listing->pictures;
  const auto made =
      MakeForEachFile(folder, names, Variant(size), cache, control,
                      [&](const std::string& name) { return MakeThumbnail(folder, name, size); });
  if (!made) {
    content.complete = false;
    return content;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto& thumbnail = (*made)[i];
    if (!thumbnail) continue;
    // Skipped files make the image index fall behind i, so the item keeps the index AddMasked
    // returns.
    const int index = content.thumbnails.AddMasked(thumbnail->picture, thumbnail->key);
    content.items.push_back(LibraryItem{names[i], index});
  }
  return content;
}

}  // namespace morvane
