#include "base/resolved_path.h"

#include "base/paths.h"

namespace fs = std::filesystem;

namespace morvane {

fs::path ResolvedPath(const std::string& path) {
  std::error_code ec;
  fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec).lexically_normal();
  if (!resolved.has_filename()) resolved = resolved.parent_path();
  return resolved;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  return EqualsIgnoringCase(ResolvedPath(a).string(), ResolvedPath(b).string());
}

}  // namespace morvane
