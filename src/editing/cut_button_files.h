#pragma once

#include <map>
#include <string>

#include "base/file_stamp.h"
#include "imagekit/picture.h"
#include "imagekit/rgb.h"

namespace morvane {

// A picture as a file held it when the file had the stamp.
struct StampedPicture {
  FileStamp stamp;
  imagekit::Picture picture;
};

// What the editor knows of the per-button files it wrote, by path.
struct CutButtonFiles {
  // The transparent colour of the strip each file was cut from: such a file keeps it, whatever
  // its own corner pixel holds.
  std::map<std::string, imagekit::Rgb> maskColours;
  // The pictures Scan wrote, with the stamps the files then had, so that the refreshes after it
  // (its own, Generate's) need not read back a file that is unchanged.
  std::map<std::string, StampedPicture> pictures;
};

}  // namespace morvane
