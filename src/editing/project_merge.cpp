#include "editing/project_merge.h"

#include <functional>

#include "base/paths.h"
#include "bitmaps/strip_composition.h"
#include "bitmaps/strip_files.h"
#include "bitmaps/strip_saving.h"
#include "editing/view_refresh.h"
#include "imagekit/file_bytes.h"
#include "rcread/known_symbols.h"
#include "rcwrite/file_replacement.h"
#include "rcwrite/script_writer.h"
#include "rcwrite/symbol_writer.h"
#include "rcwrite/temp_output.h"

namespace morvane {

namespace {

bool WriteScript(const Editor& editor) {
  if (editor.m_isNewToolbar) {
    return InsertNewToolbarBlock(editor.m_scriptPath, LoadedToolbar(editor), editor.m_scriptDialect,
                                 editor.m_tempFolder, editor.m_ui);
  }
  return ReplaceToolbarBlock(editor.m_scriptPath, editor.m_currentToolbar, editor.m_buttons,
                             editor.m_tempFolder, editor.m_ui);
}

bool WriteScriptAndSymbols(const Editor& editor) {
  return WriteScript(editor) && WriteIdsToResource(editor, editor.m_symbolFilePath);
}

bool StopWith(Editor& editor, MessageKind kind, const char* text) {
  editor.m_ui.Message(kind, text);
  return false;
}

bool ReplaceProjectFiles(Editor& editor) {
  if (!MakeBackup(editor.m_scriptPath) || !MakeBackup(editor.m_symbolFilePath)) {
    return StopWith(editor, MessageKind::Warning, "Can't make a backup copy: aborting");
  }
  const std::vector<FileReplacement> replacements{
      {JoinPath(editor.m_tempFolder, kTempScriptName), editor.m_scriptPath},
      {JoinPath(editor.m_tempFolder, editor.m_symbolFileName), editor.m_symbolFilePath}};
  if (!ReplaceFilesAtomically(replacements, editor.m_ui)) {
    return StopWith(editor, MessageKind::Warning, kCantUpdateMessage);
  }
  if (editor.m_isNewToolbar) {
    editor.m_isNewToolbar = 0;
    editor.m_currentToolbar = editor.m_toolbarId;
  }
  return true;
}

bool SaveVariant(Editor& editor, bool wanted,
                 const std::function<std::vector<std::uint8_t>()>& make, const std::string& path,
                 const char* failure) {
  if (!wanted) return true;
  const std::vector<std::uint8_t> bytes = make();
  if (!bytes.empty() && imagekit::WriteFileBytes(path, bytes)) return true;
  return StopWith(editor, MessageKind::Information, failure);
}

bool WriteStrips(Editor& editor) {
  if (CountButtons(editor.m_buttons) == 0) {
    editor.m_ui.Message(MessageKind::Warning, kNoButtonsMessage);
    return true;
  }
  if (!editor.m_images) return StopWith(editor, MessageKind::Information, kBitmapNotSavedMessage);
  const WindowState& window = editor.m_window;
  const imagekit::Rgb background = window.outputBackground;
  const imagekit::Picture strip =
      ComposeTransparentStrip(editor.m_buttons, *editor.m_images, editor.m_extraCells);
  const StripFormat format = editor.m_stripFormat;
  return SaveVariant(
             editor, true, [&] { return EncodeToolbarStrip(strip, format, background); },
             editor.m_bitmapPath, kBitmapNotSavedMessage) &&
         SaveVariant(
             editor, window.grayed, [&] { return EncodeGrayedStrip(strip, background); },
             editor.m_grayedBitmapPath, "Can't save grayed bitmap") &&
         SaveVariant(
             editor, window.trueColour,
             [&] { return EncodeTrueColourStrip(strip, format, background); },
             editor.m_trueColorBitmapPath, "Can't save true color bitmap") &&
         SaveVariant(
             editor, window.hot, [&] { return EncodeHotStrip(strip, background, window.contrast); },
             editor.m_hotBitmapPath, "Can't save \"hot\" bitmap");
}

}  // namespace

bool GenerateToolbar(Editor& editor) {
  // Its messages do not stop Generate: the strip is made of whatever it rebuilt.
  RefreshViews(editor);
  if (!WriteScriptAndSymbols(editor))
    return StopWith(editor, MessageKind::Warning, kCantUpdateMessage);
  if (editor.m_replaceOriginal && !ReplaceProjectFiles(editor)) return false;
  if (!WriteStrips(editor)) return false;
  editor.m_ui.Message(MessageKind::Information, kMergedMessage);
  return true;
}

bool WriteIdsToResource(const Editor& editor, const std::string& headerPath) {
  if (editor.m_openMode == 1) return false;
  IdTable known;
  if (!CollectKnownSymbols(editor.m_symbolFilePath, editor.m_dataFolder, editor.m_ui, known)) {
    return false;
  }
  const std::string newBitmapId = editor.m_isNewToolbar ? editor.m_bitmapId : "";
  return WriteHeaderSymbols(headerPath, editor.m_tempFolder, editor.m_buttons, newBitmapId, known,
                            editor.m_ui);
}

bool MergeIds(Editor& editor) {
  if (WriteIdsToResource(editor, editor.m_symbolFilePath)) return true;
  return StopWith(editor, MessageKind::Warning, kCantUpdateMessage);
}

}  // namespace morvane
