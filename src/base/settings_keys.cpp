/*
 * Reads the settings that need more than a plain lookup: two folders with defaults, and whether a
 * first run is due.
 */
#include "base/settings_keys.h"

namespace morvane::settings {

namespace {

// A value left empty by hand counts as absent.
std::string FolderSetting(const SettingsStore& store, const char* key,
                          const std::string& fallback) {
  const std::string value = store.GetString(kConfig, key, fallback);
  return value.empty() ? fallback : value;
}

}  // namespace

std::string TempFolder(const SettingsStore& store, const std::string& dataFolder) {
  // The name is appended directly, so dataFolder must end with a separator.
  return FolderSetting(store, kTempFolder, dataFolder + "temp");
}

std::string LibraryFolder(const SettingsStore& store, const std::string& dataFolder) {
  return FolderSetting(store, kLibraryFolder, dataFolder + "imgLib");
}

bool IsFirstRun(const SettingsStore& store) {
  // As unsigned, a stored -1 is a huge number and does not count as a first run.
  return static_cast<unsigned>(store.GetInt(kConfig, kVersion, kDefaultVersion)) <
         kConfirmedVersion;
}

}  // namespace morvane::settings
