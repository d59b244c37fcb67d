#pragma once

#include <string>
#include <vector>

#include "bitmaps/mask_colour.h"
#include "bitmaps/strip_depth.h"
#include "imagekit/rgb.h"

namespace morvane {

inline constexpr imagekit::Rgb kDefaultBackground{192, 192, 192};

// What the main window's controls show of the editor beyond its lists. The window draws these
// as they are and writes back what the person changes in them.
struct WindowState {
  std::string caption = "Morvane";
  std::vector<std::string> toolbarIds{" "};  // items of the toolbar-ID combo box, in order
  std::string toolbarIdText;                 // the combo box's text
  bool scanEnabled = true;
  bool sizeFieldsEnabled = false;
  std::string rxText;
  std::string ryText;
  std::string bitmapFileText;  // "File name" of the bitmap output
  bool useCorner = true;       // "Use top left corner"; "Use this color" shows the opposite
  imagekit::Rgb importBackground = kDefaultBackground;
  imagekit::Rgb outputBackground = kDefaultBackground;
  int depthSelection = static_cast<int>(DepthChoice::Colours16);  // -1 for none
  bool trueColour = true;
  bool grayed = false;
  bool hot = false;
  int contrast = 75;
};

// The mask colour as the window's "Use top left corner" and import background choose it.
inline imagekit::Rgb PickMaskColour(const imagekit::Picture& picture, const WindowState& window) {
  return PickMaskColour(picture, window.useCorner, window.importBackground);
}

}  // namespace morvane
