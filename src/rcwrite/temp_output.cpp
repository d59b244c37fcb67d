#include "rcwrite/temp_output.h"

#include "base/paths.h"
#include "base/temp_folder.h"

namespace morvane {

bool WriteTempFile(const std::string& tempFolder, const std::string& name,
                   const std::vector<std::string>& lines, const TextFormat& format) {
  TextWriter writer;
  if (!writer.Open(JoinPath(tempFolder, name), format)) return false;
  RecordTempFile(tempFolder, name);
  for (const std::string& line : lines) writer.WriteLine(line);
  writer.Close();
  return true;
}

}  // namespace morvane
