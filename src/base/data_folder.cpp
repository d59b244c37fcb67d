/*
 * Builds the data folder paths from environment variables, which are read again on each call.
 */
#include "base/data_folder.h"

#include <cstdlib>

#include "base/paths.h"

namespace morvane {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // getenv returns null for an unset variable; as an empty string, it takes the same path as one
  // set to nothing.
  return value ? value : "";
}

}  // namespace

std::string ApplicationDataFolder() {
#ifdef _WIN32
  return FolderPath(Environment("APPDATA"));
#else
  const std::string xdg = Environment("XDG_DATA_HOME");
  if (!xdg.empty()) return FolderPath(xdg);
  return FolderPath(FolderPath(Environment("HOME")) + ".local/share");
#endif
}

std::string DataFolder() {
  return FolderPath(ApplicationDataFolder() + "morvane");
}

}  // namespace morvane
