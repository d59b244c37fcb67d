#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvane::lint {

// A file's lines (decoded as text files are) or bytes; nothing when it cannot be opened or read.
// A check reports such a file as a finding of its own, so the system's text is not needed.
std::optional<std::vector<std::string>> ReadLinesQuietly(const std::string& path);
std::optional<std::string> ReadBytesQuietly(const std::string& path);

}  // namespace morvane::lint
