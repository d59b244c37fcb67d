/*
 * Asks for a bitmap file name and stores it where the given output keeps its path; a cancelled
 * dialog changes nothing.
 */
#include "editing/output_path_choice.h"

namespace morvane {

namespace {

constexpr char kBitmapFilter[] = "Bitmap File (*.bmp)|*.bmp|All Files (*.*)|*.*||";

// Returns a reference so that the caller can assign in place. BitmapFile leaves the switch for the
// window's text, not for Paths().
std::string& PathOf(Editor& editor, OutputPath output) {
  switch (output) {
    case OutputPath::TrueColourBitmap:
      return editor.Paths().trueColorBitmapPath;
    case OutputPath::GrayedBitmap:
      return editor.Paths().grayedBitmapPath;
    case OutputPath::HotBitmap:
      return editor.Paths().hotBitmapPath;
    case OutputPath::BitmapFile:
      break;
  }
  return editor.Window().bitmapFileText;
}

}  // namespace

void ChooseOutputPath(Editor& editor, OutputPath output) {
  if (auto chosen = editor.Ui().ChooseSaveFile(kBitmapFilter, "*.bmp", "bmp")) {
    PathOf(editor, output) = *chosen;
    editor.Paths().chosenOutputPaths.insert(*chosen);
  }
}

}  // namespace morvane
