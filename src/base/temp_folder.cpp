#include "base/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "base/file_removal.h"
#include "base/paths.h"
#include "base/settings_keys.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

constexpr char kRecordName[] = ".morvane-files";
constexpr std::uintmax_t kNoRecord = static_cast<std::uintmax_t>(-1);

std::set<std::string> RecordedNames(const std::string& folder) {
  std::set<std::string> names;
  std::ifstream record(JoinPath(folder, kRecordName));
  for (std::string name; std::getline(record, name);) {
    if (!name.empty()) names.insert(name);
  }
  return names;
}

std::uintmax_t RecordSize(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  return ec ? kNoRecord : size;
}

// A record's names as last read or written here, and its size then, so that a Scan does not read
// it again for every button. A record of another size has been changed by someone else (cleared,
// or added to by another run of the program) and is read again.
struct KnownRecord {
  std::set<std::string> names;
  std::uintmax_t size = kNoRecord;  // none yet, and no names
};

std::mutex g_recordsMutex;
std::map<std::string, KnownRecord> g_records;  // by record path

}  // namespace

void RecordTempFiles(const std::string& folder, const std::vector<std::string>& fileNames) {
  const std::string path = JoinPath(folder, kRecordName);
  const std::lock_guard lock(g_recordsMutex);
  KnownRecord& known = g_records[path];
  // The size first: a change after it makes the next call read again.
  const std::uintmax_t size = RecordSize(path);
  if (size != known.size) known = {RecordedNames(folder), size};
  std::string added;
  std::set<std::string> addedNames;
  for (const std::string& name : fileNames) {
    if (!name.empty() && !known.names.count(name) && addedNames.insert(name).second) {
      added += name + '\n';
    }
  }
  if (added.empty()) return;
  std::ofstream record(path, std::ios::app);
  record << added;
  record.close();
  if (record) known.names.merge(addedNames);
  known.size = RecordSize(path);
}

bool ClearTempFolder(const SettingsStore& store) {
  const std::string stored = store.GetString(settings::kConfig, settings::kTempFolder, "");
  if (stored.empty()) return false;
  const std::string folder = FolderPath(stored);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  const std::set<std::string> recorded = RecordedNames(folder);
  std::vector<std::string> files;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (!it->is_directory(ec) && recorded.count(name)) files.push_back(it->path().string());
  }
  RemoveFiles(files);
  fs::remove(JoinPath(folder, kRecordName), ec);
  return true;
}

}  // namespace morvane
