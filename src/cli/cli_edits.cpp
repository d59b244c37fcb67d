/*
 * Carries out generate's edits on the session's editor, and writes single pictures for export.
 * Each edit works on the document that the one before it left, so an index counts the entries as
 * they stand by then. Problems and refusals that come back as values are turned into exceptions,
 * so the first edit that fails ends the run: UsageError for a wrong index or file, EditRefused for
 * a picture that is too large.
 */
#include "cli/cli_edits.h"

#include <filesystem>

#include "base/paths.h"
#include "editing/document_edits.h"
#include "editing/image_resize.h"
#include "imagekit/picture_loading.h"
#include "imagekit/png_writer.h"

namespace fs = std::filesystem;

namespace morvane::cli {

namespace {

// A problem of the edit's index, as a usage error naming the option.
void Check(const std::optional<std::string>& problem, const std::string& option) {
  if (problem) throw UsageError(option + ": " + *problem);
}

void Take(const EditResult& result, const std::string& option) {
  if (result.refusal != Refusal::None) throw UsageError(option + ": " + result.message);
}

// A readable picture that the button takes without a question.
void CheckPicture(const Editor& editor, const std::string& path) {
  // A missing file is given an empty load, so it ends in the same message as an unreadable one.
  const imagekit::PictureLoad load =
      IsExistingFile(path) ? LoadButtonPictureFile(editor, path) : imagekit::PictureLoad{};
  // Goes before the test for a picture, so that this more exact reason is the one told.
  if (!load.unreadFormat.empty()) throw UsageError(path + ": " + load.unreadFormat);
  const std::optional<imagekit::Picture>& picture = load.picture;
  if (!picture) throw UsageError(path + " is not a readable picture file");
  // Only a larger picture is refused, and only without autoResize; other sizes pass.
  if (!editor.Options().autoResize && FitOf(editor, *picture) == PictureFit::Larger) {
    throw EditRefused(FitText(editor, path, *picture) +
                      ": give --auto-resize to resize it. Nothing was written.");
  }
}

// A new button at the place for the picture, named after it.
void InsertPicture(Editor& editor, const std::string& option, int at, const std::string& path) {
  // The place is tested before the picture is loaded and imported, so a wrong index is told first
  // and costs no import.
  Check(PlaceProblem(editor.Document(), at), option);
  CheckPicture(editor, path);
  Take(EditsOf(editor).InsertPicture(at, ImportSource(editor, path, true), path), option);
}

// The button's picture: a new button's file (imported), or the one a chooser would give.
void SetPicture(Editor& editor, const std::string& option, const Edit& edit, bool imported) {
  Check(ButtonProblem(editor.Document(), edit.index), option);
  CheckPicture(editor, edit.text);
  const std::string picture =
      imported ? ImportSource(editor, edit.text, true) : OfferResize(editor, edit.text);
  Take(EditsOf(editor).SetPicture(edit.index, picture), option);
}

void ApplyEdit(Editor& editor, const Edit& edit) {
  ToolbarEdits edits = EditsOf(editor);
  switch (edit.kind) {
    case EditKind::Add:
      // The number of entries is the place after the last one: with 3 entries the new button goes
      // to 3.
      InsertPicture(editor, "--add", static_cast<int>(editor.Document().Entries().size()),
                    edit.text);
      break;
    case EditKind::Insert:
      InsertPicture(editor, "--insert", edit.index, edit.text);
      break;
    case EditKind::ReplaceImage:
      SetPicture(editor, "--replace-image", edit, true);
      break;
    case EditKind::Image:
      SetPicture(editor, "--image", edit, false);
      break;
    case EditKind::Separator:
      // The index needs no Check first: a wrong one comes back as a refusal, which Take throws.
      Take(edits.InsertSeparator(edit.index), "--separator");
      break;
    case EditKind::Delete:
      Take(edits.Remove(edit.index), "--delete");
      break;
    case EditKind::Move:
      Take(edits.Move(edit.index, edit.target), "--move");
      break;
    case EditKind::SetId:
      Take(edits.SetCommand(edit.index, edit.text), "--set-id");
      break;
    case EditKind::Resize:
      // No result of ResizeEntryImage is looked at, so a wrong index has to be caught before the
      // call.
      Check(ButtonProblem(editor.Document(), edit.index), "--resize");
      ResizeEntryImage(editor, edit.index);
      break;
    case EditKind::Prompt:
      Take(edits.SetString(edit.index, StringPart::Prompt, edit.text), "--prompt");
      break;
    case EditKind::Tooltip:
      Take(edits.SetString(edit.index, StringPart::Tooltip, edit.text), "--tooltip");
      break;
  }
}

}  // namespace

void ApplyEdits(Session& session, const std::vector<Edit>& edits) {
  // "--delete 0 --delete 0" removes the first two entries, as the second becomes 0 after the first
  // edit.
  for (const Edit& edit : edits) ApplyEdit(session.editor(), edit);
}

bool ExportPicture(const std::string& source, const std::string& target,
                   const std::string& format) {
  // Takes the copy's error instead of an exception, so that ExportButtons gets false and can name
  // the target.
  std::error_code ec;
  // The image file is copied as it stands, without being decoded; an older target is overwritten.
  if (format == "bmp")
    return fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
  const auto picture = imagekit::LoadPicture(source);
  // A source that cannot be loaded gives false before the target is touched.
  return picture && imagekit::SavePng(*picture, target);
}

}  // namespace morvane::cli
