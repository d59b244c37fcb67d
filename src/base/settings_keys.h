#pragma once

#include <string>

#include "base/settings_store.h"

namespace morvane::settings {

inline constexpr char kConfig[] = "config";
inline constexpr char kTempFolder[] = "tempFolder";
inline constexpr char kLibraryFolder[] = "imgLib";
inline constexpr char kAutoResize[] = "autosize";
inline constexpr char kReplaceOriginal[] = "replaceof";
inline constexpr char kRecentListSize[] = "mrusize";
inline constexpr char kVersion[] = "version";
inline constexpr char kAutoCheckDays[] = "AutoChkDays";
// The main window's size and place when it last closed, as the window kit writes them.
inline constexpr char kWindowGeometry[] = "windowGeometry";

inline constexpr int kDefaultAutoResize = 0;
inline constexpr int kDefaultReplaceOriginal = 1;
inline constexpr int kDefaultRecentListSize = 4;
inline constexpr int kDefaultVersion = 0;
// Settings confirmed once in Options carry this version; below it is a first run.
inline constexpr unsigned kConfirmedVersion = 1500;

// The folders as stored, or their defaults below the data folder (shown without separator).
std::string TempFolder(const SettingsStore& store, const std::string& dataFolder);
std::string LibraryFolder(const SettingsStore& store, const std::string& dataFolder);
bool IsFirstRun(const SettingsStore& store);

}  // namespace morvane::settings
