/*
 * Writes bytes under a given name into a given folder, passing on WriteFileBytes' result.
 */
#include "rcwrite/temp_output.h"

#include "base/paths.h"
#include "base/text_file.h"

namespace morvane {

bool WriteTempBytes(const std::string& tempFolder, const std::string& name,
                    const std::string& bytes) {
  return WriteFileBytes(JoinPath(tempFolder, name), bytes);
}

}  // namespace morvane
