#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "imagekit/picture.h"
#include "imagekit/rgb.h"
#include "library/fill_control.h"
#include "library/stamped_cache.h"

namespace morvane {

// Items of the library window's size combo, in order, and the one chosen at start.
inline constexpr std::array<const char*, 3> kIconSizeItems{"48x48", "32x32", "16x16"};
inline constexpr int kDefaultIconSizeIndex = 1;
inline constexpr int kSmallIconSize = 16;
// The transparent colour of the folder pictures.
inline constexpr imagekit::Rgb kFolderMaskColour{255, 0, 255};

struct IconSizeChoice {
  int index;  // the combo item to show as selected
  int size;   // icon width and height in pixels
};
// The combo's selection as an icon size; no selection (or an unknown one) selects "32x32".
IconSizeChoice ChooseIconSize(int comboIndex);

struct BrowserOptions {
  int iconWidth = 32;  // positive
  int iconHeight = 32;
  bool actualIconSize = false;  // pictures unscaled, centred on an icon-size canvas
  bool filterBySize = false;    // only pictures of exactly the icon size
  bool listParent = true;       // ".." stands first (never in a root folder)
};

enum class BrowserItemKind { Folder, Picture };

// One item of the library window.
struct BrowserItem {
  std::string name;
  BrowserItemKind kind = BrowserItemKind::Picture;
  imagekit::Picture icon;       // 24 bits, icon size
  imagekit::Picture smallIcon;  // 24 bits, 16 x 16, for the report view
  imagekit::Rgb maskColour;     // pixels of exactly this colour are transparent in both icons
  int pictureWidth = 0;         // the picture's own size; 0 for folders
  int pictureHeight = 0;
};

// Picture items by file path and icon options; nothing stands for a file that cannot be read.
using BrowserItemCache = StampedCache<std::optional<BrowserItem>>;

// The library window's items for a folder (with trailing separator): its sub-folders first, ".."
// among them when asked for, then its library pictures, each group in the order the file
// system lists them. The folder is listed afresh at each call; pictures the cache holds
// unchanged are not read again. A missing folder gives no items; pictures that cannot be read
// are left out. Runs on any thread; progress counts the pictures listed; a cancelled fill ends
// early with no items.
std::vector<BrowserItem> FillLibraryBrowser(const std::string& folder,
                                            const BrowserOptions& options, BrowserItemCache& cache,
                                            const FillControl& control = {});

// Our folder picture at any size: a yellow folder with a tab on kFolderMaskColour.
imagekit::Picture FolderPicture(int width, int height);

// A window's place on the screen in pixels; right and bottom are exclusive.
struct WindowRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// Showing the library window: keeping its size, it stands against the main window's right edge,
// centred vertically on it. The main window keeps its size.
WindowRect PlaceLibraryWindow(const WindowRect& main, const WindowRect& library);

}  // namespace morvane
