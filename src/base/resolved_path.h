#pragma once

#include <filesystem>
#include <string>

namespace morvane {

// The absolute path with links followed and "." and ".." taken out; the part that is not there yet
// is kept as written. A folder's trailing separator goes.
std::filesystem::path ResolvedPath(const std::string& path);

// Whether the two paths lead to one file once resolved, letters compared without regard to case
// as a Windows project's files are named.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace morvane
