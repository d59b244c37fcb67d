#include "base/resolved_path.h"

#include <algorithm>
#include <filesystem>

#include "base/paths.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

fs::path Resolved(const std::string& path) {
  std::error_code ec;
  fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec).lexically_normal();
  if (!resolved.has_filename()) resolved = resolved.parent_path();
  return resolved;
}

}  // namespace

std::string ResolvedPath(const std::string& path) {
  return Resolved(path).string();
}

bool IsInFolderTree(const std::string& path, const std::string& folder) {
  const fs::path inner = Resolved(path);
  const fs::path outer = Resolved(folder);
  const auto [stop, unused] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return stop == outer.end();
}

bool IsSameFile(const std::string& a, const std::string& b) {
  return EqualsIgnoringCase(ResolvedPath(a), ResolvedPath(b));
}

}  // namespace morvane
