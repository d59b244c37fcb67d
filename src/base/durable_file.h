#pragma once

#include <string>

namespace morvane {

// Writes the bytes to the file and flushes them to the disk before returning, so that a rename
// that follows never exposes a half-written file. Throws FileError.
void WriteFileDurably(const std::string& path, const std::string& bytes);

// Makes a new, empty folder in the system's temporary folder, its name starting with prefix;
// returns it with a trailing separator. Throws FileError when none can be made.
std::string MakeUniqueTempFolder(const std::string& prefix);

}  // namespace morvane
