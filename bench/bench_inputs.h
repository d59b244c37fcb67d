#pragma once

#include <filesystem>
#include <string>

#include "imagekit/picture.h"

// Inputs for the benchmarks and for scripts/bench.sh: projects shaped like Visual Studio's, with
// scripts of any length and toolbars of any number of buttons, photo-like pictures and folders of
// icons. Everything is generated, the same bytes on every run.
namespace morvane::bench {

inline constexpr char kToolbarId[] = "IDR_MAINFRAME";
inline constexpr char kScriptName[] = "app.rc";

struct ProjectShape {
  int scriptLines = 0;  // at least the lines the toolbar needs; filled with dialogs and strings
  int buttons = 0;
  int buttonWidth = 16;
  int buttonHeight = 15;
};

// A strip of buttons over the usual grey, each with a glyph of its own.
imagekit::Picture ButtonStrip(int buttons, int buttonWidth, int buttonHeight);

// Smooth shading, edges and grain: a picture with as many colours as a photo.
imagekit::Picture PhotoPicture(int width, int height);

// Writes app.rc, resource.h and res/toolbar.bmp (the strip) into folder, which is made if missing.
// The script includes "afxres.h"; WriteResourceCompilerStub makes one a resource compiler can use.
void WriteProject(const std::filesystem::path& folder, const ProjectShape& shape,
                  const imagekit::Picture& strip);

// An afxres.h with just what the generated scripts use.
void WriteResourceCompilerStub(const std::filesystem::path& folder);

// count PNG icons of 32 x 32 with alpha, named icon0000.png and up.
void WriteIconFolder(const std::filesystem::path& folder, int count);

}  // namespace morvane::bench
