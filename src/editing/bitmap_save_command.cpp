#include "editing/bitmap_save_command.h"

#include <utility>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "bitmaps/strip_composition.h"
#include "bitmaps/strip_saving.h"
#include "editing/view_refresh.h"
#include "imagekit/bmp_writer.h"

namespace morvane {

namespace {

// The strip at the chosen depth, put in place of the bitmap file in one step, so that a failure
// never leaves a half-written file; the system's text of a file error is told.
bool WriteStrip(const Editor& editor) {
  if (!editor.m_images) return false;
  imagekit::Picture strip = ComposeStrip(editor.m_buttons, *editor.m_images,
                                         editor.m_window.outputBackground, editor.m_extraCells);
  const std::vector<std::uint8_t> bmp =
      imagekit::EncodeBmp(StripAtChosenDepth(std::move(strip), editor.m_window.depthSelection));
  if (bmp.empty()) return false;
  try {
    ReplaceFileDurably(editor.m_window.bitmapFileText, std::string(bmp.begin(), bmp.end()));
    return true;
  } catch (const FileError& error) {
    editor.m_ui.Message(MessageKind::Error, error.what());
    return false;
  }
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
