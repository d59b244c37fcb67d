#pragma once

#include <string>

namespace morvane {

// The separator this platform writes between path components.
char PathSeparator();

// A folder as held everywhere: with exactly one trailing separator ("\" or "/" already there
// counts).
std::string FolderPath(const std::string& path);

// Folder (with its trailing separator) plus a file name.
std::string JoinPath(const std::string& folder, const std::string& name);

bool IsExistingFile(const std::string& path);
bool IsExistingFolder(const std::string& path);

// Creates the last component of the path only; false when it could not be created.
bool CreateFolder(const std::string& path);
// Creates the folder and any missing folders above it.
bool CreateFolderPath(const std::string& path);

struct PathParts {
  std::string folder;     // with trailing separator, empty when the path has none
  std::string title;      // file name without extension
  std::string extension;  // with its dot, empty when none
};
PathParts SplitPath(const std::string& path);

// The folder holding a file, with its trailing separator; the current folder when the path names
// none.
std::string FolderOfFile(const std::string& path);

// The file name and extension of a path.
std::string FileNameOf(const std::string& path);

bool EqualsIgnoringCase(const std::string& a, const std::string& b);

// A path written in a resource script ("res\\Toolbar.bmp", doubled backslashes) as a native path,
// relative paths taken from the given folder; when it does not exist as written, each component
// is looked up without regard to case (Windows projects on case-sensitive file systems).
std::string NativeScriptPath(const std::string& folder, const std::string& scriptText);

// A path whose components are matched without regard to case where the exact one is missing.
std::string ResolveIgnoringCase(const std::string& path);

bool IsAbsolutePath(const std::string& path);

// The text as a plain file name that stays inside its folder: path separators, characters file
// systems refuse and control characters become "_", and a name of dots alone (".", "..") or an
// empty one becomes underscores.
std::string SafeFileName(const std::string& text);

}  // namespace morvane
