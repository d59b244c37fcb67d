#include "base/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "base/paths.h"
#include "base/settings_keys.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

constexpr char kRecordName[] = ".morvane-files";

std::set<std::string> RecordedNames(const std::string& folder) {
  std::set<std::string> names;
  std::ifstream record(JoinPath(folder, kRecordName));
  for (std::string name; std::getline(record, name);) {
    if (!name.empty()) names.insert(name);
  }
  return names;
}

}  // namespace

void RecordTempFile(const std::string& folder, const std::string& fileName) {
  if (RecordedNames(folder).count(fileName)) return;
  std::ofstream record(JoinPath(folder, kRecordName), std::ios::app);
  record << fileName << '\n';
}

bool ClearTempFolder(const SettingsStore& store) {
  const std::string stored = store.GetString(settings::kConfig, settings::kTempFolder, "");
  if (stored.empty()) return false;
  const std::string folder = FolderPath(stored);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  const std::set<std::string> recorded = RecordedNames(folder);
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (!it->is_directory(ec) && recorded.count(name)) fs::remove(it->path(), ec);
  }
  fs::remove(JoinPath(folder, kRecordName), ec);
  return true;
}

}  // namespace morvane
