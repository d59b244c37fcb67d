#pragma once

#include <string>

namespace morvane {

// The user's application data folder: %APPDATA% on Windows, $XDG_DATA_HOME (default
// ~/.local/share) elsewhere; with a trailing separator.
std::string ApplicationDataFolder();

// The program's own folder inside it, "morvane", with a trailing separator.
std::string DataFolder();

}  // namespace morvane
