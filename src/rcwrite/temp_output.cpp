#include "rcwrite/temp_output.h"

#include "base/paths.h"
#include "base/temp_folder.h"
#include "base/text_file.h"

namespace morvane {

bool WriteTempBytes(const std::string& tempFolder, const std::string& name,
                    const std::string& bytes) {
  // Noted first, so that a file left half written by a failure is still cleared later.
  RecordTempFile(tempFolder, name);
  return WriteFileBytes(JoinPath(tempFolder, name), bytes);
}

}  // namespace morvane
