#pragma once

#include <string>
#include <vector>

namespace morvane {

// Removes the files side by side, as removing many small files is the disk's work; a file that
// is not there or cannot be removed is left.
void RemoveFiles(const std::vector<std::string>& paths);

// Removes a folder with everything in it; what cannot be removed is left.
void RemoveFolderTree(const std::string& folder);

}  // namespace morvane
