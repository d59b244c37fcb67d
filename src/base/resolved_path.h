#pragma once

#include <string>

namespace morvane {

// The path made absolute, with its links followed as far as it exists and "." and ".." taken out,
// so that two names of one file compare equal; the part that is not there yet is kept as written.
// A folder's trailing separator goes.
std::string ResolvedPath(const std::string& path);

// Whether the path, resolved, lies inside the folder's tree, resolved: "res/../.." and a link that
// leads elsewhere do not.
bool IsInFolderTree(const std::string& path, const std::string& folder);

// Whether the two paths lead to one file once resolved, letters compared without regard to case
// as a Windows project's files are named.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace morvane
