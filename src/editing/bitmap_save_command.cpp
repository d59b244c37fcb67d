#include "editing/bitmap_save_command.h"

#include "bitmaps/strip_composition.h"
#include "bitmaps/strip_saving.h"
#include "editing/view_refresh.h"
#include "imagekit/bmp_writer.h"

namespace morvane {

namespace {

// The strip at the chosen depth, written to the bitmap file name.
bool WriteStrip(const Editor& editor) {
  if (!editor.m_images) return false;
  const imagekit::Picture strip = ComposeStrip(
      editor.m_buttons, *editor.m_images, editor.m_window.outputBackground, editor.m_extraCells);
  return imagekit::SaveBmp(StripAtChosenDepth(strip, editor.m_window.depthSelection),
                           editor.m_window.bitmapFileText);
}

}  // namespace

void SaveStripBitmap(Editor& editor) {
  // It shows its own messages; saving goes on with whatever it rebuilt.
  RefreshViews(editor);
  if (editor.m_toolbarId.empty() || editor.m_bitmapId.empty()) return;
  if (CountButtons(editor.m_buttons) == 0) {
    editor.m_ui.Message(MessageKind::Warning, kNoButtonsMessage);
  } else if (WriteStrip(editor)) {
    editor.m_ui.Message(MessageKind::Information, kBitmapSavedMessage);
  } else {
    editor.m_ui.Message(MessageKind::Error, kBitmapNotSavedMessage);
  }
}

}  // namespace morvane
