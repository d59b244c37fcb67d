#pragma once

#include <string>
#include <vector>

#include "base/text_file.h"

namespace morvane {

// The rewritten script in the temp folder; the rewritten header keeps the header's own name.
inline constexpr char kTempScriptName[] = "tmp_res.txt";

// Writes the bytes as a file of the temp folder and records it there. False when it cannot be
// created; throws FileError when writing fails.
bool WriteTempBytes(const std::string& tempFolder, const std::string& name,
                    const std::string& bytes);
// WriteTempBytes with the lines in the given format.
bool WriteTempFile(const std::string& tempFolder, const std::string& name,
                   const std::vector<std::string>& lines, const TextFormat& format);

}  // namespace morvane
