#pragma once

#include <string>
#include <vector>

#include "imagekit/picture_format.h"

namespace morvane::imagekit {

// A format the loader reads, as a file chooser offers it.
struct PictureFileType {
  PictureFormat format;
  std::string description;
  std::vector<std::string> patterns;  // "*.ext", the usual extensions of its files
};

// Every format the loader reads, in the order of PictureFormat.
const std::vector<PictureFileType>& PictureFileTypes();

// The filter of a chooser for picture files, in the Ui's "Text|patterns|...||" form: all pictures
// first, then one entry per format, then all files.
std::string PictureFileFilter();

}  // namespace morvane::imagekit
