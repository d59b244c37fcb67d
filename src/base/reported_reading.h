#pragma once

#include <string>

#include "base/text_file.h"
#include "base/ui.h"

namespace morvane {

enum class OpenResult { Opened, NotOpened, Failed };

// Opens a text file for reading; a file that opens but cannot be read is reported through the
// Ui with the system's text (Failed). NotOpened is left for the caller to tell.
OpenResult OpenReported(TextReader& reader, const std::string& path, Ui& ui);
// The same for a file's bytes as they are.
OpenResult ReadReported(const std::string& path, std::string& bytes, Ui& ui);

}  // namespace morvane
