/*
 * Fits picture files to the loaded toolbar's button size by writing resampled BMP copies into the
 * work folder. ResizeImageFile does that work and returns the path to use, and the other resizing
 * functions decide whether to call it and where the path goes. ImportSource and OfferResize only
 * hand a path back, falling back to the one they were given when no copy can be made.
 * ResizeSelectedImage and ResizeEntryImage also store the copy's path in the entry through
 * ToolbarEdits.
 */
#include "editing/image_resize.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "base/paths.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/colour_conversion.h"
#include "imagekit/picture_loading.h"
#include "imagekit/resampling.h"
#include "model/toolbar_edits.h"

namespace morvane {

namespace {

// FNV-1a: stable from run to run, so a source always maps to the same copy.
std::uint64_t PathHash(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // Without the cast a byte above 127 would sign-extend where char is signed and alter the upper
    // bits of the hash.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// The source's title and a hash of its full path: two "open.png" of different folders get copies
// of their own, and no copy takes the name of a per-button file ("<symbol>.bmp"). A file of the
// work folder is its own copy.
std::string CopyName(const std::string& source, const std::string& workFolder) {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(source, ec).lexically_normal();
  const std::filesystem::path temp = std::filesystem::absolute(workFolder, ec).lexically_normal();
  // This counts on workFolder ending in a separator: the parent of "/tmp/w/" is "/tmp/w", but that
  // of "/tmp/w" is "/tmp".
  if (path.parent_path() == temp.parent_path()) return path.filename().string();
  const std::string full = path.string();
  // Sixteen hex digits for 64 bits, padded with zeros, and the terminating null.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(PathHash(full)));
  return SafeFileName(SplitPath(source).title) + "~" + hash + ".bmp";
}

}  // namespace

imagekit::PixelSize ButtonSize(const Editor& editor) {
  return imagekit::PixelSize{editor.Document().ButtonWidth(), editor.Document().ButtonHeight()};
}

// Uses TryLoadPicture because its result also carries unreadFormat, which OfferResize reports.
imagekit::PictureLoad LoadButtonPictureFile(const Editor& editor, const std::string& path) {
  return imagekit::TryLoadPicture(path, std::nullopt, ButtonSize(editor));
}

std::optional<std::string> ResizeImageFile(Editor& editor, const std::string& path) {
  if (imagekit::DetectFileFormat(path) == imagekit::PictureFormat::Svg) return path;
  // The source is read before anything is written, as a file of the work folder is overwritten by
  // its own copy.
  const std::optional<imagekit::Picture> picture = imagekit::LoadPicture(path);
  if (!picture) return std::nullopt;
  // The size is not compared first, so a picture that already fits is copied too.
  const ToolbarDocument& document = editor.Document();
  imagekit::Picture resized =
      imagekit::ResampleNearest(*picture, document.ButtonWidth(), document.ButtonHeight());
  // A BMP keeps no transparency: flattened as an import flattens the original picture.
  if (resized.HasAlpha()) {
    resized = imagekit::ConvertTo24(resized, editor.Window().importBackground);
  }
  const std::string folder = editor.WorkFolder();
  const std::string copy = JoinPath(folder, CopyName(path, folder));
  if (!imagekit::SaveBmp(resized, copy)) return std::nullopt;
  return copy;
}

namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

// One side over the limit is enough for Larger, which is tested first: 30 x 10 on a 24 x 24 button
// is Larger although it is also too low.
PictureFit FitOf(const Editor& editor, const imagekit::Picture& picture) {
  const int width = editor.Document().ButtonWidth();
  const int height = editor.Document().ButtonHeight();
  if (picture.Width() > width || picture.Height() > height) return PictureFit::Larger;
  if (picture.Width() < width || picture.Height() < height) return PictureFit::Smaller;
  return PictureFit::Fits;
}

std::string FitText(const Editor& editor, const std::string& path,
                    const imagekit::Picture& picture) {
  // Callers must rule out Fits beforehand, since it would be worded as "smaller".
  const char* fit = FitOf(editor, picture) == PictureFit::Larger ? "larger" : "smaller";
  return FileNameOf(path) + " (" + SizeText(picture.Width(), picture.Height()) + ") is " + fit +
         " than the button (" +
         SizeText(editor.Document().ButtonWidth(), editor.Document().ButtonHeight()) + ")";
}

std::string OfferResize(Editor& editor, const std::string& path) {
  const imagekit::PictureLoad load = LoadButtonPictureFile(editor, path);
  if (!load.unreadFormat.empty()) {
    editor.Ui().Message(MessageKind::Error, FileNameOf(path) + ": " + load.unreadFormat + ".");
  }
  const std::optional<imagekit::Picture>& picture = load.picture;
  // With auto-resize on the path goes back untouched, because ImportSource makes the copy later.
  // An unreadable picture has no size to compare.
  if (editor.Options().autoResize || !picture) return path;
  switch (FitOf(editor, *picture)) {
    case PictureFit::Fits:
      return path;
    case PictureFit::Smaller:
      editor.Ui().Message(MessageKind::Information,
                          FitText(editor, path, *picture) + ": it is placed in the middle.");
      return path;
    case PictureFit::Larger:
      break;
  }
  if (!editor.Ui().AskYesNo(FitText(editor, path, *picture) +
                            ".\nResize it to the button? No uses its top left part.")) {
    return path;
  }
  // If the copy fails after a Yes, the caller still gets the original path.
  return ResizeImageFile(editor, path).value_or(path);
}

std::string ImportSource(Editor& editor, const std::string& path, bool offered) {
  // FitOf is not consulted here, so smaller pictures are stretched to the button as well.
  if (editor.Options().autoResize) return ResizeImageFile(editor, path).value_or(path);
  return offered ? OfferResize(editor, path) : path;
}

void ResizeSelectedImage(Editor& editor) {
  const int row = editor.Rows().Selected();
  if (row < 0) return;
  // A reference to the cell's own string, which the assignment below overwrites; use copy from
  // then on.
  const std::string& path = editor.Rows().At(row).image;
  if (path.empty()) return;
  const std::optional<std::string> copy = ResizeImageFile(editor, path);
  if (!copy) return;
  editor.Rows().At(row).image = *copy;
  ToolbarEdits(editor.Document()).SetPicture(row, *copy);
}

bool ResizeEntryImage(Editor& editor, int entry) {
  // Must come before the entry is indexed below.
  if (ButtonProblem(editor.Document(), entry)) return false;
  const std::optional<std::string> copy =
      ResizeImageFile(editor, editor.Document().Entries()[entry].ImageFile);
  // SetPicture runs only once a copy exists, and a refused edit counts as failure.
  return copy && ToolbarEdits(editor.Document()).SetPicture(entry, *copy).refusal == Refusal::None;
}

}  // namespace morvane
