#include "editing/bitmap_save_command.h"

#include <utility>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "bitmaps/strip_composition.h"
#include "bitmaps/strip_saving.h"
#include "editing/view_refresh.h"
#include "editing/write_scope.h"
#include "imagekit/bmp_writer.h"

namespace morvane {

namespace {

// The strip at the chosen depth, put in place of the bitmap file in one step, so that a failure
// never leaves a half-written file, after a backup of the file it replaces when asked; the
// system's text of a file error is told.
bool WriteStrip(const Editor& editor, bool backUp) {
  if (!editor.Images()) return false;
  imagekit::Picture strip =
      ComposeStrip(editor.Document().Entries(), *editor.Images(), editor.Window().outputBackground,
                   editor.Document().Strip().extraCells);
  const std::vector<std::uint8_t> bmp = imagekit::EncodeBmp(StripAtChosenDepth(
      std::move(strip), editor.Window().depthSelection, editor.Window().outputBackground));
  if (bmp.empty()) return false;
  const std::string& target = editor.Window().bitmapFileText;
  try {
    std::string old;
    if (backUp && ReadFileBytes(target, old)) ReplaceFileDurably(target + ".old", old);
    ReplaceFileDurably(target, std::string(bmp.begin(), bmp.end()));
    return true;
  } catch (const FileError& error) {
    editor.Ui().Message(MessageKind::Error, error.what());
    return false;
  }
}

// A file of the open project (its strip, a variant, any file in the script's folder tree) is
// replaced only when the person says so; No is the default.
bool IsProjectFile(const Editor& editor, const std::string& path) {
  return editor.Mode() == OpenMode::Script && !editor.Paths().scriptPath.empty() &&
         IsExistingFile(path) && IsInsideFolder(path, FolderOfFile(editor.Paths().scriptPath));
}

}  // namespace

DepthChoice DepthChoiceOf(StripFormat format) {
  if (format.bitsPerPixel <= 4) return DepthChoice::Colours16;
  return format.bitsPerPixel == 8 ? DepthChoice::Colours256 : DepthChoice::TrueColour;
}

bool SaveStripBitmap(Editor& editor) {
  // It shows its own messages; saving goes on with whatever it rebuilt.
  RefreshViews(editor);
  if (editor.Document().ToolbarId().empty() || editor.Document().BitmapId().empty()) return false;
  if (CountButtons(editor.Document().Entries()) == 0) {
    editor.Ui().Message(MessageKind::Warning, kNoButtonsMessage);
    return false;
  }
  const std::string& target = editor.Window().bitmapFileText;
  const bool projectFile = IsProjectFile(editor, target);
  if (projectFile &&
      !editor.Ui().AskYesNo(target + " is a file of the project.\nDo you want to replace it?",
                            MessageKind::Warning, false)) {
    return false;
  }
  if (!WriteStrip(editor, projectFile && editor.Options().replaceOriginal)) {
    editor.Ui().Message(MessageKind::Error, kBitmapNotSavedMessage);
    return false;
  }
  editor.Ui().Message(MessageKind::Information, kBitmapSavedMessage);
  return true;
}

}  // namespace morvane
