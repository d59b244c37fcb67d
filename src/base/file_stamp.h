#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace morvane {

// What tells one version of a file from the next without reading it.
struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t modified = 0;  // ticks of the file system's clock
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of a file; nothing when it cannot be looked at. One look at the file where the system
// gives size and time together: Scan and Generate stamp every button's file.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace morvane
