#include "editing/output_path_choice.h"

namespace morvane {

namespace {

constexpr char kBitmapFilter[] = "Bitmap File (*.bmp)|*.bmp|All Files (*.*)|*.*||";

std::string& PathOf(Editor& editor, OutputPath output) {
  switch (output) {
    case OutputPath::TrueColourBitmap:
      return editor.m_trueColorBitmapPath;
    case OutputPath::GrayedBitmap:
      return editor.m_grayedBitmapPath;
    case OutputPath::HotBitmap:
      return editor.m_hotBitmapPath;
    case OutputPath::BitmapFile:
      break;
  }
  return editor.m_window.bitmapFileText;
}

}  // namespace

void ChooseOutputPath(Editor& editor, OutputPath output) {
  if (auto chosen = editor.m_ui.ChooseSaveFile(kBitmapFilter, "*.bmp", "bmp")) {
    PathOf(editor, output) = *chosen;
    editor.m_chosenOutputPaths.insert(*chosen);
  }
}

}  // namespace morvane
