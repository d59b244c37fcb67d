#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lint/finding.h"

namespace morvane::lint {

// A finding as a baseline records it: not by its line, so that edits above it do not bring it
// back.
struct BaselineEntry {
  std::string code;
  std::string file;  // from the baseline's folder, with "/" between folders
  std::string subject;
  auto operator<=>(const BaselineEntry&) const = default;
};

using Baseline = std::multiset<BaselineEntry>;

// The findings as a baseline file at the path holds them: a line each, "CODE\tFILE\tSUBJECT".
std::string BaselineText(const std::vector<Finding>& findings, const std::string& baselinePath);

// A baseline file's entries; nothing when it cannot be read or holds a line of another form.
std::optional<Baseline> ReadBaseline(const std::string& path);

// Takes out the findings the baseline holds, each entry standing for one finding, and returns
// them.
std::vector<Finding> RemoveBaselined(Baseline baseline, const std::string& baselinePath,
                                     std::vector<Finding>& findings);

}  // namespace morvane::lint
