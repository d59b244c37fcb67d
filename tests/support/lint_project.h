#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "imagekit/bmp_writer.h"
#include "temp_dir.h"

namespace morvane::test {

// A toolbar project with nothing wrong: two buttons on a 16 x 15 toolbar, both on a menu,
// a two-cell strip, and a header whose counter lies above every value it gives out.
inline const std::string kLintScript =
    "#include \"resource.h\"\n"                      // 1
    "IDR_MAINFRAME BITMAP \"res\\\\toolbar.bmp\"\n"  // 2
    "IDR_MAINFRAME TOOLBAR 16, 15\n"                 // 3
    "BEGIN\n"                                        // 4
    "    BUTTON ID_EDIT_RED\n"                       // 5
    "    SEPARATOR\n"                                // 6
    "    BUTTON ID_EDIT_BLUE\n"                      // 7
    "END\n"                                          // 8
    "IDR_MAINFRAME MENU\n"                           // 9
    "BEGIN\n"                                        // 10
    "    POPUP \"&Edit\"\n"                          // 11
    "    BEGIN\n"                                    // 12
    "        MENUITEM \"&Red\", ID_EDIT_RED\n"       // 13
    "        MENUITEM \"&Blue\", ID_EDIT_BLUE\n"     // 14
    "    END\n"                                      // 15
    "END\n";                                         // 16

inline const std::string kLintHeader =
    "#define IDR_MAINFRAME 128\n"               // 1
    "#define ID_EDIT_RED 32771\n"               // 2
    "#define ID_EDIT_BLUE 32772\n"              // 3
    "// Next default values for new objects\n"  // 4
    "#ifdef APSTUDIO_INVOKED\n"                 // 5
    "#define _APS_NEXT_RESOURCE_VALUE 129\n"    // 6
    "#define _APS_NEXT_COMMAND_VALUE 32773\n"   // 7
    "#endif\n";                                 // 8

// A 24-bit BMP file of the size.
inline std::string StripBytes(int width, int height) {
  const auto bytes = imagekit::EncodeBmp(imagekit::Picture(width, height, 24));
  return std::string(bytes.begin(), bytes.end());
}

// The text with its first occurrence of what replaced by with.
inline std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  const auto at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

// Files by their path in the project; nothing removes one of the defaults.
using ProjectFiles = std::map<std::string, std::optional<std::string>>;

// The project above with the given files changed, written into the folder below dir.
inline void WriteLintProject(const TempDir& dir, const std::string& folder,
                             const ProjectFiles& changes) {
  ProjectFiles files{{"app.rc", kLintScript},
                     {"resource.h", kLintHeader},
                     {"res/toolbar.bmp", StripBytes(32, 15)}};
  for (const auto& [path, bytes] : changes) files[path] = bytes;
  for (const auto& [path, bytes] : files) {
    if (!bytes) continue;
    const std::string file = folder.empty() ? path : folder + "/" + path;
    std::filesystem::create_directories(std::filesystem::path(dir.File(file)).parent_path());
    dir.Write(file, *bytes);
  }
}

// The project above with the given files changed, in a temp folder of its own.
struct LintProject {
  TempDir dir;
  std::string script = dir.File("app.rc");

  explicit LintProject(const ProjectFiles& changes = {}) { WriteLintProject(dir, "", changes); }
  // A path in the project's folder with the folder left out.
  std::string Relative(const std::string& path) const {
    return path.starts_with(dir.Folder()) ? path.substr(dir.Folder().size()) : path;
  }
};

}  // namespace morvane::test
