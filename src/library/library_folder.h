#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/fill_control.h"

namespace morvane {

// One folder of the library as the file system lists it: the names of its sub-folders and of
// the files whose names announce library pictures (LibraryPictureFormat), each in the order met.
struct LibraryFolderListing {
  std::vector<std::string> folders;
  std::vector<std::string> pictures;
};

// Nothing when the folder (with trailing separator) cannot be listed. A cancelled listing stops
// early.
std::optional<LibraryFolderListing> ListLibraryFolder(const std::string& folder,
                                                      const FillControl& control = {});

// Whether a name holds the filter text, compared without regard to case; an empty filter keeps
// every name.
bool MatchesNameFilter(const std::string& name, const std::string& filter);

}  // namespace morvane
