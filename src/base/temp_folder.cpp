#include "base/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "base/file_removal.h"
#include "base/paths.h"
#include "base/settings_keys.h"
#include "base/text_file.h"
#include "base/work_folder.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

constexpr char kRecordName[] = ".morvane-files";
constexpr std::uintmax_t kNoRecord = static_cast<std::uintmax_t>(-1);

std::set<std::string> RecordedNames(const std::string& folder) {
  std::string bytes;
  try {
    if (!ReadFileBytes(JoinPath(folder, kRecordName), bytes)) return {};
  } catch (const FileError&) {
    return {};
  }
  std::set<std::string> names;
  std::istringstream record(bytes);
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

// The record left with only the lines given. A record that cannot be rewritten goes, as its other
// names may come to be the person's files.
void KeepRecord(const std::string& folder, const std::string& lines) {
  const std::string path = JoinPath(folder, kRecordName);
  const std::lock_guard lock(g_recordsMutex);
  g_records.erase(path);
  if (!lines.empty()) {
    try {
      ReplaceFileDurably(path, lines);
      return;
    } catch (const FileError&) {
    }
  }
  std::error_code ec;
  fs::remove(path, ec);
}

// What a clearing does with the entries of the temp folder.
struct Clearing {
  std::vector<std::string> files;      // recorded plain files, to remove
  std::vector<std::string> abandoned;  // recorded work folders no one holds, to remove
  std::string held;                    // the record's lines of the work folders in use
};

void Sort(const fs::directory_entry& entry, const std::set<std::string>& recorded,
          Clearing& clearing) {
  std::error_code ec;
  const std::string name = entry.path().filename().string();
  if (!entry.is_directory(ec)) {
    if (recorded.count(name)) clearing.files.push_back(entry.path().string());
  } else if (recorded.count(WorkFolderRecordName(name)) && !entry.is_symlink(ec)) {
    if (IsAbandonedWorkFolder(entry.path().string())) {
      clearing.abandoned.push_back(entry.path().string());
    } else {
      clearing.held += WorkFolderRecordName(name) + '\n';
    }
  }
}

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

bool ClearTempFolderAt(const std::string& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  const std::set<std::string> recorded = RecordedNames(folder);
  Clearing clearing;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    Sort(*it, recorded, clearing);
  }
  RemoveFiles(clearing.files);
  for (const std::string& path : clearing.abandoned) RemoveFolderTree(path);
  KeepRecord(folder, clearing.held);
  return true;
}

bool ClearTempFolder(const SettingsStore& store) {
  const std::string stored = store.GetString(settings::kConfig, settings::kTempFolder, "");
  if (stored.empty()) return false;
  return ClearTempFolderAt(FolderPath(stored));
}

}  // namespace morvane
