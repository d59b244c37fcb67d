#pragma once

#include <set>
#include <string>

namespace morvane {

// Where the open project's files lie, what the editor writes for it and where its own files go.
struct ProjectPaths {
  std::string scriptPath;                     // the open resource script; empty until one is
  std::string symbolFilePath;                 // the header beside it
  std::string symbolFileName = "resource.h";  // that header's real name
  std::string imageListPath;                  // the bitmap opened in image-list mode
  std::string bitmapPath;                     // the toolbar's strip
  std::string trueColorBitmapPath;            // its variants
  std::string grayedBitmapPath;
  std::string hotBitmapPath;
  std::string tempFolder;  // as the person chose it; the editor's files go into its work folder
  // Output paths the person chose in a file dialog: theirs to write wherever they lie.
  std::set<std::string> chosenOutputPaths;
};

}  // namespace morvane
