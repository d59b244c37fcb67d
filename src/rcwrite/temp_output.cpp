#include "rcwrite/temp_output.h"

#include "base/paths.h"
#include "base/temp_folder.h"

namespace morvane {

bool WriteTempBytes(const std::string& tempFolder, const std::string& name,
                    const std::string& bytes) {
  // Noted first, so that a file left half written by a failure is still cleared later.
  RecordTempFile(tempFolder, name);
  return WriteFileBytes(JoinPath(tempFolder, name), bytes);
}

bool WriteTempFile(const std::string& tempFolder, const std::string& name,
                   const std::vector<std::string>& lines, const TextFormat& format) {
  return WriteTempBytes(tempFolder, name, EncodeText(lines, format));
}

}  // namespace morvane
