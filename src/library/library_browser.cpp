/*
 * Builds what the library window shows of one folder, each item carrying a large icon and a 16 x
 * 16 one. FillLibraryBrowser lists the folder, adds the sub-folders with a drawn folder picture,
 * then gets the picture items through the cache. Options that only choose among items are applied
 * after the cache, while those that shape a picture item belong in the text made by Variant.
 */
#include "library/library_browser.h"

#include <filesystem>
#include <optional>

#include "base/paths.h"
#include "imagekit/picture_copy.h"
#include "imagekit/resampling.h"
#include "library/cached_files_fill.h"
#include "library/library_folder.h"
#include "library/library_index.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

using imagekit::Picture;
using imagekit::Rgb;

constexpr Rgb kFolderBody{245, 205, 90};
constexpr Rgb kFolderTab{225, 180, 60};
constexpr Rgb kFolderEdge{150, 110, 30};

// Fills a rectangle given as shown on screen (top row first, bounds inclusive).
void FillShown(Picture& picture, int left, int top, int right, int bottom, Rgb colour) {
  for (int row = top; row <= bottom; ++row) {
    // Pictures count y from the bottom, so the shown row is turned over: at a height of 16, row 0
    // is y 15.
    const int y = picture.Height() - 1 - row;
    for (int x = left; x <= right; ++x) picture.SetPixelColour(x, y, colour);
  }
}

// An outlined rectangle; the outline alone when it is too small for an inside.
void FillOutlined(Picture& picture, int left, int top, int right, int bottom, Rgb inside) {
  FillShown(picture, left, top, right, bottom, kFolderEdge);
  // The inside is painted over the outline colour. With left 3 and right 4 its columns would run
  // from 4 to 3, so nothing is drawn.
  FillShown(picture, left + 1, top + 1, right - 1, bottom - 1, inside);
}

BrowserItem FolderItem(const BrowserOptions& options) {
  return BrowserItem{{},
                     BrowserItemKind::Folder,
                     FolderPicture(options.iconWidth, options.iconHeight),
                     FolderPicture(kSmallIconSize, kSmallIconSize),
                     kFolderMaskColour,
                     0,
                     0};
}

// The picture unscaled on an icon-size canvas of its key colour: centred when it fits, else
// from its origin corner on, cut at the canvas edges.
Picture ActualSizeIcon(const Picture& picture, Rgb key, const BrowserOptions& options) {
  Picture canvas(options.iconWidth, options.iconHeight, 24);
  canvas.Fill(key);
  const bool fits = picture.Width() <= canvas.Width() && picture.Height() <= canvas.Height();
  // Each half is rounded down by itself: a width of 15 on a canvas of 32 starts at 16 - 7 = 9.
  const int x = fits ? canvas.Width() / 2 - picture.Width() / 2 : 0;
  const int y = fits ? canvas.Height() / 2 - picture.Height() / 2 : 0;
  imagekit::PastePicture(canvas, x, y, picture);
  return canvas;
}

Picture Icon(const Picture& picture, Rgb key, const BrowserOptions& options) {
  if (options.actualIconSize) return ActualSizeIcon(picture, key, options);
  if (picture.Width() == options.iconWidth && picture.Height() == options.iconHeight) {
    return picture;
  }
  return imagekit::ResampleBicubic(picture, options.iconWidth, options.iconHeight);
}

// The report view's icon: an SVG drawn again at its size, any other picture sampled down (as is
// one named .svg that holds another format).
Picture SmallIcon(const std::string& folder, const std::string& name, const Picture& picture) {
  std::optional<Picture> small;
  if (LibraryPictureFormat(name) == imagekit::PictureFormat::Svg) {
    small = LoadLibraryPicture(folder, name, imagekit::PixelSize{kSmallIconSize, kSmallIconSize});
  }
  // This also brings the picture that stands in for a failed SVG load to 16 x 16. Nearest-pixel
  // sampling mixes no colours, so key-coloured pixels keep exactly that colour.
  return imagekit::ResampleNearest(small ? *small : picture, kSmallIconSize, kSmallIconSize);
}

// An SVG is loaded at the icon size, which is then its size: it has every size.
std::optional<BrowserItem> PictureItem(const std::string& folder, const std::string& name,
                                       const BrowserOptions& options) {
  const auto loaded =
      LoadLibraryPicture(folder, name, imagekit::PixelSize{options.iconWidth, options.iconHeight});
  if (!loaded) return std::nullopt;
  const Picture& picture = *loaded;
  // Taken before any scaling, which may change the corner pixel.
  const Rgb key = KeyColour(picture);
  return BrowserItem{name,
                     BrowserItemKind::Picture,
                     Icon(picture, key, options),
                     SmallIcon(folder, name, picture),
                     key,
                     picture.Width(),
                     picture.Height()};
}

// What a cached item depends on besides its file.
std::string Variant(const BrowserOptions& options) {
  // Gives "32x32 actual", for example. filterBySize and listParent are left out because they do
  // not change a picture item; an option that does must be added here, or the cache would return
  // items made for other settings.
  return std::to_string(options.iconWidth) + 'x' + std::to_string(options.iconHeight) +
         (options.actualIconSize ? " actual" : "");
}

// Compares the picture's own size, since the icon has the icon size whatever the picture was.
bool PassesSizeFilter(const BrowserItem& item, const BrowserOptions& options) {
  return !options.filterBySize ||
         (item.pictureWidth == options.iconWidth && item.pictureHeight == options.iconHeight);
}

void AddFolders(std::vector<BrowserItem>& items, const std::vector<std::string>& names,
                const BrowserOptions& options) {
  // The folder icons are drawn once and copied for each name.
  BrowserItem folder = FolderItem(options);
  for (const std::string& name : names) {
    folder.name = name;
    items.push_back(folder);
  }
}

}  // namespace

IconSizeChoice ChooseIconSize(int comboIndex) {
  static constexpr std::array<int, kIconSizeItems.size()> kSizes{48, 32, 16};
  // An index of -1 becomes 1 and so gives 32 pixels; the corrected index is returned too, so the
  // combo can show it.
  if (comboIndex < 0 || comboIndex >= static_cast<int>(kSizes.size())) {
    comboIndex = kDefaultIconSizeIndex;
  }
  return IconSizeChoice{comboIndex, kSizes[static_cast<std::size_t>(comboIndex)]};
}

std::vector<BrowserItem> FillLibraryBrowser(const std::string& folder,
                                            const BrowserOptions& options, BrowserItemCache& cache,
                                            const FillControl& control) {
  std::vector<BrowserItem> items;
  const auto listing = ListLibraryFolder(folder, control);
  if (!listing) return items;
  // The listing shows no "." and "..": ".." stands first, as Windows lists it.
  std::vector<std::string> folders = listing->folders;
  // A root such as "C:\" has nothing after its root part, so it gets no "..".
  if (options.listParent && fs::path(folder).has_relative_path()) {
    folders.insert(folders.begin(), "..");
  }
  AddFolders(items, folders, options);
  auto made =
      MakeForEachFile(folder, listing->pictures, Variant(options), cache, control,
                      [&](const std::string& name) { return PictureItem(folder, name, options); });
  // Returns a new empty list because items already holds the folders.
  if (!made) return {};
  for (auto& item : *made) {
    if (item && PassesSizeFilter(*item, options)) items.push_back(std::move(*item));
  }
  return items;
}

Picture FolderPicture(int width, int height) {
  Picture picture(width, height, 24);
  picture.Fill(kFolderMaskColour);
  // At 32 x 32 the folder spans columns 2 to 29, with the tab from row 6 and the body from row 10
  // to 27; the tab ends at column 2 + 27 * 2 / 5 = 12.
  const int left = width / 16;
  const int right = width - 1 - width / 16;
  const int tabTop = height * 3 / 16;
  const int bodyTop = height * 5 / 16;
  const int bottom = height - 1 - height / 8;
  // At 3 x 3, for example, right - left is 2, and the picture stays wholly mask-coloured.
  if (right - left < 3 || bottom - tabTop < 3) return picture;
  FillOutlined(picture, left, tabTop, left + (right - left) * 2 / 5, bodyTop, kFolderTab);
  FillOutlined(picture, left, bodyTop, right, bottom, kFolderBody);
  return picture;
}

WindowRect PlaceLibraryWindow(const WindowRect& main, const WindowRect& library) {
  WindowRect placed = library;
  placed.left = main.Right();
  // With the main window at top 50 and 600 high, a library window 400 high gets 50 + 300 - 200 =
  // 150.
  placed.top = main.top + main.height / 2 - library.height / 2;
  return placed;
}

}  // namespace morvane
