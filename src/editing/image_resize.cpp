#include "editing/image_resize.h"

#include "base/paths.h"
#include "base/temp_folder.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/colour_conversion.h"
#include "imagekit/picture_loading.h"
#include "imagekit/resampling.h"

namespace morvane {

std::optional<std::string> ResizeImageFile(Editor& editor, const std::string& path) {
  const std::optional<imagekit::Picture> picture = imagekit::LoadPicture(path);
  if (!picture) return std::nullopt;
  imagekit::Picture resized =
      imagekit::ResampleNearest(*picture, editor.m_buttonWidth, editor.m_buttonHeight);
  // A BMP keeps no transparency: flattened as an import flattens the original picture.
  if (resized.HasAlpha()) {
    resized = imagekit::ConvertTo24(resized, editor.m_window.importBackground);
  }
  const std::string name = FileNameOf(path);
  // Noted before writing, so that even a half-written copy is cleared at the next start.
  RecordTempFile(editor.m_tempFolder, name);
  const std::string copy = JoinPath(editor.m_tempFolder, name);
  if (!imagekit::SaveBmp(resized, copy)) return std::nullopt;
  return copy;
}

namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

std::string OfferResize(Editor& editor, const std::string& path) {
  if (editor.m_autoResize == 1) return path;
  const std::optional<imagekit::Picture> picture = imagekit::LoadPicture(path);
  if (!picture ||
      (picture->Width() <= editor.m_buttonWidth && picture->Height() <= editor.m_buttonHeight)) {
    return path;
  }
  const std::string sizes =
      FileNameOf(path) + " (" + SizeText(picture->Width(), picture->Height()) +
      ") is larger than the button (" + SizeText(editor.m_buttonWidth, editor.m_buttonHeight) + ")";
  if (!editor.m_askToResize) {
    editor.m_ui.Message(MessageKind::Warning, sizes + ": only its top left part is used.");
    return path;
  }
  if (!editor.m_ui.AskYesNo(sizes + ".\nResize it to the button? No uses its top left part.")) {
    return path;
  }
  return ResizeImageFile(editor, path).value_or(path);
}

void ResizeSelectedImage(Editor& editor) {
  const int row = editor.m_rows.Selected();
  if (row < 0) return;
  const std::string& path = editor.m_rows.At(row).image;
  if (path.empty()) return;
  const std::optional<std::string> copy = ResizeImageFile(editor, path);
  if (!copy) return;
  editor.m_rows.At(row).image = *copy;
  if (row < static_cast<int>(editor.m_buttons.size())) editor.m_buttons[row].ImageFile = *copy;
}

}  // namespace morvane
