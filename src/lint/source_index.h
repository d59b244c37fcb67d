#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace morvane::lint {

// A call of a *_RANGE macro (ON_COMMAND_RANGE(ID_FIRST, ID_LAST, ...)): its two bounds as written.
struct NamedRange {
  std::string first;
  std::string last;
};

// What the C and C++ source files below one folder name in their live code (comments, string
// literals and #if 0 left out), with the file that names it.
struct SourceNames {
  std::vector<std::string> files;  // each file's canonical path
  std::unordered_map<std::string, std::vector<std::uint32_t>> filesNaming;  // by word
  std::vector<std::pair<std::uint32_t, NamedRange>> ranges;
};

// The source folders of a run, each read once however many scripts name it.
class SourceIndex {
 public:
  // Nothing when the folder cannot be read.
  const SourceNames* Names(const std::string& folder);

 private:
  std::map<std::string, std::optional<SourceNames>> m_folders;
};

// A file's canonical path, to tell whether two paths name one file.
std::string CanonicalPath(const std::string& path);

}  // namespace morvane::lint
