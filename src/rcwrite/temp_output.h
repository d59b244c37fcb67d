#pragma once

#include <string>

namespace morvane {

// The rewritten script in the editor's work folder; the rewritten header keeps the header's own
// name.
inline constexpr char kTempScriptName[] = "tmp_res.txt";

// Writes the bytes as a file of the folder the editor writes into (its work folder, see
// WorkFolder). False when it cannot be created; throws FileError when writing fails.
bool WriteTempBytes(const std::string& tempFolder, const std::string& name,
                    const std::string& bytes);

}  // namespace morvane
