/*
 * Looks up a command's combined string and returns the part behind its line break. The table is
 * built on the first call and shared by later ones.
 */
#include "app/tool_tips.h"

#include <map>

#include "app/command_ids.h"

namespace morvane {

namespace {

constexpr std::size_t kMaxToolTipLength = 79;

// Each string holds the status line text, a line break and the tool tip.
const std::map<int, std::string>& CommandStrings() {
  static const std::map<int, std::string> strings{
      {kCommandSaveBitmap, "Save bitmap\nSave bitmap"},
      {kCommandGenerateKey, "Generate toolbar\nGenerate toolbar"},
      {kCommandResizeImage, "Resize image\nResize image"},
      {kCommandRotateImage, "Rotate image\nRotate image (disabled)"},
      {kCommandOptions, "Options\nOptions"},
      {kCommandAbout, "About\nAbout"},
      {kCommandExit, "Exit\nExit"},
      {kCommandOpen, "Open Resource file\nOpen Resource file"},
  };
  return strings;
}

}  // namespace

std::string ToolTipText(int command) {
  const auto it = CommandStrings().find(command);
  // An unknown command gives an empty text rather than an error.
  if (it == CommandStrings().end()) return "";
  const std::size_t lineBreak = it->second.find('\n');
  if (lineBreak == std::string::npos) return "";
  // In "Save bitmap\nSave bitmap" the break is at index 11, so the copy starts at 12; substr stops
  // at the string's end if that comes before the limit.
  return it->second.substr(lineBreak + 1, kMaxToolTipLength);
}

}  // namespace morvane
