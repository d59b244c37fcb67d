#include "base/paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace morvane {

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// The script's string syntax writes each backslash twice.
std::string CollapseDoubledBackslashes(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // Skips the second backslash of a pair: four in a row give two, and a lone one stays.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') ++i;
  }
  return out;
}

// Also off Windows, where such a path comes from a project made there.
bool HasDriveLetter(const std::string& path) {
  return path.size() >= 2 && path[1] == ':';
}

std::string WithNativeSeparators(std::string path) {
  std::replace_if(path.begin(), path.end(), IsSeparator, PathSeparator());
  return path;
}

std::string MatchingEntry(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  // An empty folder means a relative path is just starting, so the current folder is listed. A
  // folder that cannot be read ends the loop, and the name comes back as it was given.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (EqualsIgnoringCase(candidate, name)) return candidate;
  }
  return name;
}

}  // namespace

char PathSeparator() {
  return static_cast<char>(fs::path::preferred_separator);
}

std::string FolderPath(const std::string& path) {
  if (!path.empty() && IsSeparator(path.back())) return path;
  return path + PathSeparator();
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder + name;
}

bool IsExistingFile(const std::string& path) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

bool IsExistingFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool CreateFolder(const std::string& path) {
  std::error_code ec;
  // The last character is kept even when it is a separator, so "/" does not become empty.
  std::string trimmed = path;
  while (trimmed.size() > 1 && IsSeparator(trimmed.back())) trimmed.pop_back();
  // For a folder that already exists create_directory returns false without an error, so the
  // result is false then too.
  return fs::create_directory(trimmed, ec) && !ec;
}

bool CreateFolderPath(const std::string& path) {
  std::error_code ec;
  // The return value is passed over because it is false when nothing had to be created; the check
  // below accepts a folder that was already there.
  fs::create_directories(path, ec);
  return !ec && IsExistingFolder(path);
}

PathParts SplitPath(const std::string& path) {
  PathParts parts;
  const auto slash = path.find_last_of("\\/");
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  parts.folder = path.substr(0, nameStart);
  const std::string name = path.substr(nameStart);
  // Searched in the name alone, so a dot in a folder is not taken for an extension. "a.tar.gz"
  // splits into "a.tar" and ".gz"; ".rc" has an empty title.
  const auto dot = name.find_last_of('.');
  if (dot == std::string::npos) {
    parts.title = name;
  } else {
    parts.title = name.substr(0, dot);
    parts.extension = name.substr(dot);
  }
  return parts;
}

std::string FolderOfFile(const std::string& path) {
  const std::string folder = SplitPath(path).folder;
  // FolderPath would turn empty text into a lone separator, which is the root, so "." is passed
  // instead.
  return FolderPath(folder.empty() ? "." : folder);
}

std::string FileNameOf(const std::string& path) {
  const PathParts parts = SplitPath(path);
  return parts.title + parts.extension;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char can hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsAbsolutePath(const std::string& path) {
  return HasDriveLetter(path) || (!path.empty() && IsSeparator(path.front()));
}

std::string ResolveIgnoringCase(const std::string& path) {
  std::error_code ec;
  if (path.empty() || fs::exists(path, ec)) return path;
  fs::path resolved;
  for (const fs::path& component : fs::path(path)) {
    const std::string name = component.string();
    // A root, "." and ".." are not listed as folder entries, so they are kept as written.
    const bool plain = !component.has_root_path() && name != "." && name != "..";
    fs::path next = resolved / component;
    // With only "Res" on disk, "res/a.bmp" goes on as "Res/a.bmp". A component without a match
    // stays as written, so the result may still name nothing that exists.
    if (plain && !fs::exists(next, ec)) next = resolved / MatchingEntry(resolved, name);
    resolved = next;
  }
  return resolved.string();
}

std::string NativeScriptPath(const std::string& folder, const std::string& scriptText) {
  const std::string native = WithNativeSeparators(CollapseDoubledBackslashes(scriptText));
  if (!IsAbsolutePath(native)) return ResolveIgnoringCase(FolderPath(folder) + native);
  // Off Windows a drive names a place on another system, never one below the current folder.
  if (HasDriveLetter(native) && PathSeparator() == '/') return '/' + native;
  return ResolveIgnoringCase(native);
}

std::string SafeFileName(const std::string& text) {
  std::string name = text;
  for (char& c : name) {
    // Where char is signed, bytes from 128 up would count as below 32 without the cast, and UTF-8
    // letters would be replaced.
    if (static_cast<unsigned char>(c) < 32 ||
        std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  // Empty text has no such character either; the max then gives it one underscore, while ".."
  // becomes "__".
  if (name.find_first_not_of('.') == std::string::npos)
    name = std::string(std::max<std::size_t>(1, name.size()), '_');
  return name;
}

}  // namespace morvane
