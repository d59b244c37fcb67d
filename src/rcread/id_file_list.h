#pragma once

#include <string>

namespace morvane {

// "idfiles.txt" in the data folder: one symbol file path per line.
std::string IdFileListPath(const std::string& dataFolder);
// The list's only entry when the file does not exist: "afxres.h" in the data folder.
std::string DefaultIdFile(const std::string& dataFolder);

}  // namespace morvane
