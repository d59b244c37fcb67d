/*
 * Joins the data folder with fixed file names for the symbol list and its fallback entry.
 */
#include "rcread/id_file_list.h"

#include "base/paths.h"

namespace morvane {

std::string IdFileListPath(const std::string& dataFolder) {
  return JoinPath(dataFolder, "idfiles.txt");
}

std::string DefaultIdFile(const std::string& dataFolder) {
  return JoinPath(dataFolder, "afxres.h");
}

}  // namespace morvane
