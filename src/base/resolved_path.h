#pragma once

#include <string>

namespace morvane {

// The path made absolute, with its links followed as far as it exists and "." and ".." taken out,
// so that two names of one file compare equal.
std::string ResolvedPath(const std::string& path);

// Whether the path, resolved, lies inside the folder's tree, resolved: "res/../.." and a link that
// leads elsewhere do not.
bool IsInFolderTree(const std::string& path, const std::string& folder);

}  // namespace morvane
