#pragma once

#include <string>
#include <vector>

#include "base/ui.h"
#include "rcread/id_table.h"

namespace morvane {

// The additional symbol files named in "idfiles.txt" of the data folder, one per line, blanks
// trimmed; the data folder's "afxres.h" alone when that list does not exist (then *isDefault is
// set). A read error is reported and the entries read so far stay. Always true.
bool GetIdFileList(const std::string& dataFolder, std::vector<std::string>& files, Ui& ui,
                   bool* isDefault = nullptr);

// Every name the project defines already, with the values they use: those of the header beside
// the script, then those of each additional symbol file the data folder lists, then the
// framework's standard commands unless an afxres.h of the list was read. The default entry is
// skipped silently when it does not exist; an unreadable file the person listed is reported and
// the person is asked whether to abort (No is the default answer). False when the header cannot
// be read, or on abort.
bool CollectKnownSymbols(const std::string& headerPath, const std::string& dataFolder, Ui& ui,
                         IdTable& table);

}  // namespace morvane
