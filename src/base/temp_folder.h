#pragma once

#include <string>
#include <vector>

#include "base/settings_store.h"

namespace morvane {

// The program's working files live in the temp folder, which the user may point at any folder.
// Each file the program writes there is noted in a record kept in that folder, so that clearing
// removes exactly those files and never the user's own.

// Notes files of the program's in the temp folder (folder with trailing separator), in one write
// to the record.
void RecordTempFiles(const std::string& folder, const std::vector<std::string>& fileNames);
inline void RecordTempFile(const std::string& folder, const std::string& fileName) {
  RecordTempFiles(folder, {fileName});
}

// Deletes the plain files recorded in the stored temp folder; sub-folders stay. False when no temp
// folder was ever stored or it cannot be listed.
bool ClearTempFolder(const SettingsStore& store);

}  // namespace morvane
