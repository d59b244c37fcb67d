/*
 * Reads one folder level into sub-folder names and picture names, going by file name alone for
 * pictures, and matches names against a filter text.
 */
#include "library/library_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "library/library_index.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

bool SameLetter(char a, char b) {
  // The casts matter: tolower is undefined for negative values, which a plain char can hold.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

std::optional<LibraryFolderListing> ListLibraryFolder(const std::string& folder,
                                                      const FillControl& control) {
  std::error_code error;
  fs::directory_iterator entry(folder, error);
  if (error) return std::nullopt;
  LibraryFolderListing listing;
  // An error while stepping on ends the loop, and the names met so far are still returned.
  for (const fs::directory_iterator end; !error && entry != end && !control.Cancelled();
       entry.increment(error)) {
    std::string name = entry->path().filename().string();
    std::error_code typeError;
    // Directories are tested first, so a folder named "a.png" counts as a folder.
    if (entry->is_directory(typeError)) {
      listing.folders.push_back(std::move(name));
    } else if (LibraryPictureFormat(name)) {
      listing.pictures.push_back(std::move(name));
    }
  }
  return listing;
}

bool MatchesNameFilter(const std::string& name, const std::string& filter) {
  return filter.empty() || std::search(name.begin(), name.end(), filter.begin(), filter.end(),
                                       SameLetter) != name.end();
}

}  // namespace morvane
