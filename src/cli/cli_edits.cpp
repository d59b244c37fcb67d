#include "cli/cli_edits.h"

#include <filesystem>

#include "base/paths.h"
#include "editing/button_list_editing.h"
#include "editing/cell_edits.h"
#include "editing/image_resize.h"
#include "editing/list_drag.h"
#include "imagekit/picture_loading.h"
#include "imagekit/png_writer.h"

namespace fs = std::filesystem;

namespace morvane::cli {

namespace {

int EntryCount(const Editor& editor) {
  return static_cast<int>(editor.m_buttons.size());
}

void CheckIndex(const Editor& editor, int index, int limit, const std::string& edit) {
  if (index < 0 || index >= limit) {
    throw UsageError(edit + ": index " + std::to_string(index) + " is not an entry (there are " +
                     std::to_string(EntryCount(editor)) + ")");
  }
}

// An edit of a button's symbol or picture: a separator has neither.
void CheckButton(const Editor& editor, int index, const std::string& edit) {
  CheckIndex(editor, index, EntryCount(editor), edit);
  if (editor.m_buttons[index].IsSeparator()) {
    throw UsageError(edit + ": entry " + std::to_string(index) +
                     " is a separator, which has no symbol and no picture");
  }
}

// A readable picture that the button takes without a question.
void CheckPicture(const Editor& editor, const std::string& path) {
  const imagekit::PictureLoad load =
      IsExistingFile(path) ? LoadButtonPictureFile(editor, path) : imagekit::PictureLoad{};
  if (!load.unreadFormat.empty()) throw UsageError(path + ": " + load.unreadFormat);
  const std::optional<imagekit::Picture>& picture = load.picture;
  if (!picture) throw UsageError(path + " is not a readable picture file");
  if (editor.m_autoResize == 0 && FitOf(editor, *picture) == PictureFit::Larger) {
    throw EditRefused(FitText(editor, path, *picture) +
                      ": give --auto-resize to resize it. Nothing was written.");
  }
}

// A library drop onto a row: the file's folder stands in for the library folder.
void DropLibraryFile(Editor& editor, const std::string& path, int row, bool ctrlHeld) {
  const PathParts parts = SplitPath(fs::absolute(path).string());
  editor.m_libraryFolder = parts.folder;
  editor.m_libraryRows.Clear();
  editor.m_libraryRows.Append(LibraryItem{parts.title + parts.extension, 0});
  BeginLibraryDrag(editor, 0);
  DragOver(editor, ListControl::Buttons, row < EntryCount(editor) ? row : -1);
  EndDrag(editor, ListControl::Buttons, ctrlHeld);
}

void AddSeparator(Editor& editor, int index) {
  editor.m_rows.Select(index);
  if (index == EntryCount(editor)) {
    AddNewButton(editor);
  } else {
    InsertNewButton(editor);
  }
  CellChanged(editor, index, static_cast<int>(ButtonColumn::Type), kSeparatorKind);
}

// A button's prompt or tooltip, through its cell; a separator has none to set.
void SetString(Editor& editor, const Edit& edit, ButtonColumn column, const std::string& name) {
  CheckIndex(editor, edit.index, EntryCount(editor), name);
  if (!CellChanged(editor, edit.index, static_cast<int>(column), edit.text)) {
    throw UsageError(name + ": entry " + std::to_string(edit.index) +
                     " is no button with a symbol");
  }
}

void ApplyEdit(Session& session, const Edit& edit) {
  Editor& editor = session.editor();
  const int count = EntryCount(editor);
  switch (edit.kind) {
    case EditKind::Add:
      CheckPicture(editor, edit.text);
      ImportDroppedFiles(editor, {edit.text});
      break;
    case EditKind::Insert:
      CheckIndex(editor, edit.index, count + 1, "--insert");
      CheckPicture(editor, edit.text);
      DropLibraryFile(editor, edit.text, edit.index, false);
      break;
    case EditKind::ReplaceImage:
      CheckButton(editor, edit.index, "--replace-image");
      CheckPicture(editor, edit.text);
      DropLibraryFile(editor, edit.text, edit.index, true);
      break;
    case EditKind::Separator:
      CheckIndex(editor, edit.index, count + 1, "--separator");
      AddSeparator(editor, edit.index);
      break;
    case EditKind::Delete:
      CheckIndex(editor, edit.index, count, "--delete");
      editor.m_rows.Select(edit.index);
      session.ui().ConfirmNextQuestion();
      DeleteSelectedEntry(editor);
      break;
    case EditKind::Move:
      CheckIndex(editor, edit.index, count, "--move");
      CheckIndex(editor, edit.target, count, "--move");
      if (edit.index != edit.target) MoveEntry(editor, edit.index, edit.target);
      break;
    case EditKind::SetId:
      CheckButton(editor, edit.index, "--set-id");
      CellChanged(editor, edit.index, static_cast<int>(ButtonColumn::Id), edit.text);
      break;
    case EditKind::Image:
      CheckButton(editor, edit.index, "--image");
      CheckPicture(editor, edit.text);
      session.ui().QueueChoice(edit.text);
      ChooseImageFile(editor, edit.index);
      break;
    case EditKind::Resize:
      CheckButton(editor, edit.index, "--resize");
      editor.m_rows.Select(edit.index);
      ResizeSelectedImage(editor);
      break;
    case EditKind::Prompt:
      SetString(editor, edit, ButtonColumn::Prompt, "--prompt");
      break;
    case EditKind::Tooltip:
      SetString(editor, edit, ButtonColumn::Tooltip, "--tooltip");
      break;
  }
}

}  // namespace

void ApplyEdits(Session& session, const std::vector<Edit>& edits) {
  for (const Edit& edit : edits) ApplyEdit(session, edit);
}

bool ExportPicture(const std::string& source, const std::string& target,
                   const std::string& format) {
  std::error_code ec;
  if (format == "bmp")
    return fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
  const auto picture = imagekit::LoadPicture(source);
  return picture && imagekit::SavePng(*picture, target);
}

}  // namespace morvane::cli
