#include "editing/toolbar_loading.h"

#include <optional>
#include <set>

#include "base/parallel_work.h"
#include "base/paths.h"
#include "base/regular_file.h"
#include "bitmaps/mask_colour.h"
#include "bitmaps/strip_composition.h"
#include "bitmaps/strip_loading.h"
#include "editing/generate_targets.h"
#include "editing/memory_shortage.h"
#include "imagekit/bmp_writer.h"
#include "model/toolbar_edits.h"
#include "model/toolbar_rules.h"
#include "rcread/toolbar_parser.h"

namespace morvane {

namespace {

bool ParseInto(Editor& editor, const std::vector<std::string_view>& script,
               const std::string& toolbarId) {
  ToolbarResource resource;
  const bool parsed = TakeToolbarParse(ParseToolbarText(script, toolbarId), resource, editor.Ui());
  editor.Document() = ToolbarDocument(resource);
  editor.Paths().bitmapPath = resource.bitmapPath;
  return parsed;
}

// A button whose size no toolbar can have is refused before anything is allocated for it.
bool HasPossibleSize(const Editor& editor) {
  const auto problem =
      ButtonSizeProblem(editor.Document().ButtonWidth(), editor.Document().ButtonHeight());
  if (problem) editor.Ui().Message(MessageKind::Error, *problem + "\nAborting.");
  return !problem;
}

// Each button gets a file of its own, also when two share a command (or one's command looks like
// another's numbered name).
std::string ButtonFileName(const std::string& command, std::size_t entryIndex,
                           std::set<std::string>& used) {
  std::string name = SafeFileName(command);
  for (int extra = 0; !used.insert(name).second; ++extra) {
    name = SafeFileName(command) + "~" + std::to_string(entryIndex + extra);
  }
  return name + ".bmp";
}

// What became of one button's file.
struct ButtonFile {
  std::string path;
  bool written = false;
  std::optional<imagekit::Rgb> maskColour;  // the transparent colour it keeps
  imagekit::Picture picture;                // what it holds
  std::optional<FileStamp> stamp;           // its stamp once written
};

// A strip with alpha gives files that keep it; any other one 24-bit files over its mask colour,
// which the file keeps. Only reads the image list, so that the files are written side by side.
ButtonFile WriteButtonFile(const imagekit::ImageList& images, int picture,
                           std::optional<imagekit::Rgb> maskColour, const std::string& folder,
                           const std::string& name) {
  ButtonFile file;
  file.path = JoinPath(folder, name);
  if (maskColour) {
    file.maskColour = maskColour;
    file.picture = ExtractButtonImage(images, picture, *maskColour);
    file.written = imagekit::SaveBmp(file.picture, file.path);
  } else {
    AlphaCellFile alpha = WriteAlphaCellFile(images, picture, folder, name);
    file.written = alpha.written;
    file.maskColour = alpha.maskColour;
    file.picture = std::move(alpha.picture);
  }
  if (file.written) file.stamp = StampOf(file.path);
  return file;
}

// A written file's picture is kept for the refreshes while the file stays as it is. A failed
// write is not reported: the refresh then finds no picture for the button.
void KeepButtonFile(Editor& editor, ButtonFile file) {
  if (!file.written) return;
  if (file.maskColour) editor.CutFiles().maskColours[file.path] = *file.maskColour;
  if (file.stamp) editor.CutFiles().pictures[file.path] = {*file.stamp, std::move(file.picture)};
}

// The name of each button's file; empty for separators.
std::vector<std::string> ButtonFileNames(const std::vector<ButtonEntry>& buttons) {
  std::set<std::string> used;
  std::vector<std::string> names(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].IsButton()) names[i] = ButtonFileName(buttons[i].Command, i, used);
  }
  return names;
}

// The image-list cell each button is cut from, in order; -1 for separators.
std::vector<int> ButtonPictures(const std::vector<ButtonEntry>& buttons) {
  std::vector<int> pictures(buttons.size(), -1);
  int picture = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].IsButton()) pictures[i] = picture++;
  }
  return pictures;
}

// Every button's file in the folder, written side by side: creating many small files is the
// disk's work.
std::vector<ButtonFile> WriteButtonFiles(const Editor& editor, const std::string& folder,
                                         const std::vector<std::string>& names,
                                         const std::vector<int>& pictures,
                                         std::optional<imagekit::Rgb> maskColour) {
  std::vector<ButtonFile> files(names.size());
  if (!editor.Images()) return files;
  ForEachInParallel(static_cast<int>(names.size()), [&](int i) {
    if (pictures[i] < 0) return;
    files[i] = WriteButtonFile(*editor.Images(), pictures[i], maskColour, folder, names[i]);
  });
  return files;
}

// Each button's file, its picture index and its row.
void AddButtonFiles(Editor& editor, std::optional<imagekit::Rgb> maskColour) {
  const std::string folder = editor.WorkFolder();
  const std::vector<std::string> names = ButtonFileNames(editor.Document().Entries());
  const std::vector<int> pictures = ButtonPictures(editor.Document().Entries());
  std::vector<ButtonFile> files = WriteButtonFiles(editor, folder, names, pictures, maskColour);
  ToolbarEdits edits(editor.Document());
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    const ButtonEntry& entry = editor.Document().Entries()[i];
    ButtonRow row{KindText(entry.Kind), entry.Command, "", -1};
    edits.LinkPicture(i, pictures[i]);
    if (entry.IsButton()) {
      row.picture = pictures[i];
      row.image = JoinPath(folder, names[i]);
      edits.SetPicture(i, row.image);
      KeepButtonFile(editor, std::move(files[i]));
    }
    editor.Rows().Append(row);
  }
}

// The commands of the buttons cut from the cells, in order; the cells beyond the buttons are
// named as such, once.
std::string CellNames(const std::vector<ButtonEntry>& buttons, const std::vector<int>& cells) {
  std::vector<const std::string*> commands;
  for (const ButtonEntry& entry : buttons) {
    if (entry.IsButton()) commands.push_back(&entry.Command);
  }
  std::string names;
  bool beyond = false;
  for (const int cell : cells) {
    if (cell >= static_cast<int>(commands.size())) {
      beyond = true;
    } else {
      names += (names.empty() ? "" : ", ") + *commands[cell];
    }
  }
  if (beyond) names += names.empty() ? "the cells beyond the buttons" : ", the cells beyond them";
  return names;
}

// Buttons past the strip's last cell show a copy of its first one: said, so that a person knows
// why pictures repeat.
void TellSurplusButtons(const Editor& editor, int cells) {
  const int buttons = CountButtons(editor.Document().Entries());
  if (cells <= 0 || cells >= buttons) return;
  std::vector<int> surplus;
  for (int cell = cells; cell < buttons; ++cell) surplus.push_back(cell);
  editor.Ui().Message(MessageKind::Warning,
                      "The bitmap " + editor.Paths().bitmapPath + " holds " +
                          std::to_string(cells) + " pictures for " + std::to_string(buttons) +
                          " buttons; these show a copy of the first one: " +
                          CellNames(editor.Document().Entries(), surplus) + ".");
}

// The strip's cells into the image list, and what lies beyond the buttons' cells into the extra
// cells; a strip narrower than one cell is reported, as no button then gets a picture from it.
void CutStrip(Editor& editor, const StripPicture& strip, imagekit::Rgb maskColour) {
  const int width = strip.picture.Width();
  if (AddPictureCells(*editor.Images(), strip.picture, maskColour) < 0) {
    editor.Ui().Message(MessageKind::Warning,
                        NarrowStripMessage(strip.path, width, editor.Document().ButtonWidth()));
  }
  TellSurplusButtons(editor, editor.Images()->Count());
  const ToolbarDocument& document = editor.Document();
  editor.Document().SetExtraCells(CutExtraCells(strip.picture, document.ButtonWidth(),
                                                document.ButtonHeight(),
                                                CountButtons(document.Entries()), maskColour));
}

// The "_TC" variant Scan reads the true colours from: not one that is another file of the project
// (another toolbar's strip, say), which Generate never writes as this one's.
bool HasOwnTrueColourVariant(const Editor& editor) {
  return IsExistingFile(editor.Paths().trueColorBitmapPath) &&
         !ProjectFileAt(editor, editor.Paths().trueColorBitmapPath);
}

// The strip with the variant's true colours where the two are in step; what is not is told, and
// comes from the strip.
StripPicture WithTrueColours(const Editor& editor, StripPicture strip, StripPicture variant) {
  TrueColourStrip merged =
      WithTrueColourCells(std::move(strip.picture), std::move(variant.picture),
                          editor.Document().ButtonWidth(), editor.Document().ButtonHeight());
  if (!merged.matched) {
    editor.Ui().Message(MessageKind::Warning,
                        variant.path + " is not a true color bitmap of " + strip.path +
                            " (another size or depth): the pictures are read from the strip.");
  } else if (!merged.staleCells.empty()) {
    editor.Ui().Message(MessageKind::Warning,
                        variant.path + " does not match " + strip.path + " for " +
                            CellNames(editor.Document().Entries(), merged.staleCells) +
                            ": their pictures are read from the strip.");
  }
  return {std::move(merged.picture), strip.path};
}

// The strip the BITMAP line names, with the true colours of its own "_TC" variant where they are in
// step with it, and the strip file's format. A strip that does not read leaves the variant; a
// variant that memory cannot hold is not left out, as the strip's colours may be fewer.
std::optional<StripPicture> ReadToolbarStrip(Editor& editor) {
  std::optional<StripPicture> strip = ReadStripPicture(editor.Paths().bitmapPath);
  if (strip && strip->outOfMemory) return strip;
  const std::string& path = editor.Paths().bitmapPath;
  editor.Document().SetStripFormat(strip ? ReadStripFormat(path, strip->picture)
                                         : ReadStripFormat(path));
  if (!HasOwnTrueColourVariant(editor)) return strip;
  std::optional<StripPicture> variant = ReadStripPicture(editor.Paths().trueColorBitmapPath);
  if (!variant) return strip;
  if (!strip || variant->outOfMemory) return variant;
  return WithTrueColours(editor, std::move(*strip), std::move(*variant));
}

// A strip file that is there but is not a regular file is told as such: reading it would wait for
// ever or never end.
bool AreRegularStrips(const Editor& editor) {
  for (const std::string* path :
       {&editor.Paths().trueColorBitmapPath, &editor.Paths().bitmapPath}) {
    if (IsThereButNotRegular(*path)) {
      editor.Ui().Message(MessageKind::Error, NotRegularFileText(*path) + "\nAborting.");
      return false;
    }
  }
  return true;
}

// A strip that read and that the toolbar's cells can hold; the reason told otherwise.
bool IsUsableStrip(const Editor& editor, const std::optional<StripPicture>& strip) {
  std::optional<std::string> problem;
  if (!strip) {
    problem = "cannot load default toolbar bitmap.\nAborting.";
  } else if (strip->outOfMemory) {
    problem = NotEnoughMemoryMessage("load " + strip->path);
  } else {
    problem = OversizedStripProblem(*strip, editor.Document().ButtonHeight());
  }
  if (problem) editor.Ui().Message(MessageKind::Error, *problem);
  return !problem;
}

}  // namespace

std::string NarrowStripMessage(const std::string& path, int width, int buttonWidth) {
  return "The bitmap " + path + " is " + std::to_string(width) +
         " pixels wide, narrower than one button (" + std::to_string(buttonWidth) +
         " pixels): no button gets a picture from it.";
}

bool WriteCellFile(const Editor& editor, int cell, imagekit::Rgb maskColour,
                   const std::string& name) {
  if (!editor.Images()) return false;
  return WriteCellFile(*editor.Images(), cell, maskColour, editor.WorkFolder(), name);
}

void DeriveVariantPaths(Editor& editor) {
  VariantPaths paths = StripVariantPaths(editor.Paths().bitmapPath);
  editor.Paths().trueColorBitmapPath = std::move(paths.trueColour);
  editor.Paths().grayedBitmapPath = std::move(paths.grayed);
  editor.Paths().hotBitmapPath = std::move(paths.hot);
}

bool LoadToolbarBitmap(Editor& editor, const std::string& scriptPath,
                       const std::vector<std::string_view>& script, const std::string& toolbarId) {
  ResetToolbarState(editor, false);
  if (toolbarId.empty() || !ParseInto(editor, script, toolbarId)) return false;
  if (!HasPossibleSize(editor)) return false;
  editor.Paths().bitmapPath = NativeScriptPath(FolderOfFile(scriptPath), editor.Paths().bitmapPath);
  DeriveVariantPaths(editor);
  if (!AreRegularStrips(editor)) return false;
  const std::optional<StripPicture> loaded = ReadToolbarStrip(editor);
  if (!IsUsableStrip(editor, loaded)) return false;
  const imagekit::Picture& strip = loaded->picture;
  editor.Window().bitmapFileText = editor.Paths().bitmapPath;
  editor.Images() = imagekit::ImageList::Create(editor.Document().ButtonWidth(),
                                                editor.Document().ButtonHeight());
  const imagekit::Rgb maskColour = PickMaskColour(strip, editor.Window());
  if (editor.Images()) CutStrip(editor, *loaded, maskColour);
  AddButtonFiles(editor, strip.HasAlpha() ? std::nullopt : std::optional(maskColour));
  return true;
}

}  // namespace morvane
