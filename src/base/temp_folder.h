#pragma once

#include <string>
#include <vector>

#include "base/settings_store.h"

namespace morvane {

// The program's working files live in the temp folder, which the user may point at any folder.
// What the program makes there (the work folders of its editors, and the plain files of earlier
// versions) is noted in a record kept in that folder, so that clearing removes exactly those and
// never the user's own.

// Notes files of the program's in the temp folder (folder with trailing separator), in one write
// to the record.
void RecordTempFiles(const std::string& folder, const std::vector<std::string>& fileNames);
inline void RecordTempFile(const std::string& folder, const std::string& fileName) {
  RecordTempFiles(folder, {fileName});
}

// Deletes what is recorded in the temp folder and no longer used: the plain files, and the work
// folders no one holds, with everything in them (see WorkFolder). Work folders in use stay, and
// so do their lines of the record. False when the folder cannot be listed.
bool ClearTempFolderAt(const std::string& folder);
// ClearTempFolderAt the stored temp folder. False when none was ever stored.
bool ClearTempFolder(const SettingsStore& store);

}  // namespace morvane
