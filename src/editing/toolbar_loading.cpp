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
#include "model/toolbar_rules.h"
#include "imagekit/bmp_writer.h"
#include "rcread/toolbar_parser.h"

namespace morvane {

namespace {

bool ParseInto(Editor& editor, const std::vector<std::string_view>& script,
               const std::string& toolbarId) {
  ToolbarResource resource;
  const bool parsed = TakeToolbarParse(ParseToolbarText(script, toolbarId), resource, editor.m_ui);
  editor.m_bitmapId = resource.bitmapId;
  editor.m_bitmapPath = resource.bitmapPath;
  editor.m_toolbarId = resource.toolbarId;
  editor.m_buttonWidth = resource.buttonWidth;
  editor.m_buttonHeight = resource.buttonHeight;
  editor.m_buttons = std::move(resource.entries);
  return parsed;
}

// A button whose size no toolbar can have is refused before anything is allocated for it.
bool HasPossibleSize(const Editor& editor) {
  const auto problem = ButtonSizeProblem(editor.m_buttonWidth, editor.m_buttonHeight);
  if (problem) editor.m_ui.Message(MessageKind::Error, *problem + "\nAborting.");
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
  if (file.maskColour) editor.m_cutMaskColours[file.path] = *file.maskColour;
  if (file.stamp) editor.m_cutPictures[file.path] = {*file.stamp, std::move(file.picture)};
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
  if (!editor.m_images) return files;
  ForEachInParallel(static_cast<int>(names.size()), [&](int i) {
    if (pictures[i] < 0) return;
    files[i] = WriteButtonFile(*editor.m_images, pictures[i], maskColour, folder, names[i]);
  });
  return files;
}

// Each button's file, its picture index and its row.
void AddButtonFiles(Editor& editor, std::optional<imagekit::Rgb> maskColour) {
  const std::string folder = WorkFolderOf(editor);
  const std::vector<std::string> names = ButtonFileNames(editor.m_buttons);
  const std::vector<int> pictures = ButtonPictures(editor.m_buttons);
  std::vector<ButtonFile> files = WriteButtonFiles(editor, folder, names, pictures, maskColour);
  for (std::size_t i = 0; i < editor.m_buttons.size(); ++i) {
    ButtonEntry& entry = editor.m_buttons[i];
    ButtonRow row{KindText(entry.Kind), entry.Command, "", -1};
    entry.ImageIndex = pictures[i];
    if (entry.IsButton()) {
      row.picture = pictures[i];
      entry.ImageFile = row.image = JoinPath(folder, names[i]);
      KeepButtonFile(editor, std::move(files[i]));
    }
    editor.m_rows.Append(row);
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
  const int buttons = CountButtons(editor.m_buttons);
  if (cells <= 0 || cells >= buttons) return;
  std::vector<int> surplus;
  for (int cell = cells; cell < buttons; ++cell) surplus.push_back(cell);
  editor.m_ui.Message(MessageKind::Warning, "The bitmap " + editor.m_bitmapPath + " holds " +
                                                std::to_string(cells) + " pictures for " +
                                                std::to_string(buttons) +
                                                " buttons; these show a copy of the first one: " +
                                                CellNames(editor.m_buttons, surplus) + ".");
}

// The strip's cells into the image list, and what lies beyond the buttons' cells into the extra
// cells; a strip narrower than one cell is reported, as no button then gets a picture from it.
void CutStrip(Editor& editor, const StripPicture& strip, imagekit::Rgb maskColour) {
  const int width = strip.picture.Width();
  if (AddPictureCells(*editor.m_images, strip.picture, maskColour) < 0) {
    editor.m_ui.Message(MessageKind::Warning,
                        NarrowStripMessage(strip.path, width, editor.m_buttonWidth));
  }
  TellSurplusButtons(editor, editor.m_images->Count());
  editor.m_extraCells = CutExtraCells(strip.picture, editor.m_buttonWidth, editor.m_buttonHeight,
                                      CountButtons(editor.m_buttons), maskColour);
}

// The "_TC" variant Scan reads the true colours from: not one that is another file of the project
// (another toolbar's strip, say), which Generate never writes as this one's.
bool HasOwnTrueColourVariant(const Editor& editor) {
  return IsExistingFile(editor.m_trueColorBitmapPath) &&
         !ProjectFileAt(editor, editor.m_trueColorBitmapPath);
}

// The strip with the variant's true colours where the two are in step; what is not is told, and
// comes from the strip.
StripPicture WithTrueColours(const Editor& editor, StripPicture strip, StripPicture variant) {
  TrueColourStrip merged = WithTrueColourCells(std::move(strip.picture), std::move(variant.picture),
                                               editor.m_buttonWidth, editor.m_buttonHeight);
  if (!merged.matched) {
    editor.m_ui.Message(MessageKind::Warning,
                        variant.path + " is not a true color bitmap of " + strip.path +
                            " (another size or depth): the pictures are read from the strip.");
  } else if (!merged.staleCells.empty()) {
    editor.m_ui.Message(MessageKind::Warning, variant.path + " does not match " + strip.path +
                                                  " for " +
                                                  CellNames(editor.m_buttons, merged.staleCells) +
                                                  ": their pictures are read from the strip.");
  }
  return {std::move(merged.picture), strip.path};
}

// The strip the BITMAP line names, with the true colours of its own "_TC" variant where they are in
// step with it, and the strip file's format. A strip that does not read leaves the variant; a
// variant that memory cannot hold is not left out, as the strip's colours may be fewer.
std::optional<StripPicture> ReadToolbarStrip(Editor& editor) {
  std::optional<StripPicture> strip = ReadStripPicture(editor.m_bitmapPath);
  if (strip && strip->outOfMemory) return strip;
  editor.m_stripFormat = strip ? ReadStripFormat(editor.m_bitmapPath, strip->picture)
                               : ReadStripFormat(editor.m_bitmapPath);
  if (!HasOwnTrueColourVariant(editor)) return strip;
  std::optional<StripPicture> variant = ReadStripPicture(editor.m_trueColorBitmapPath);
  if (!variant) return strip;
  if (!strip || variant->outOfMemory) return variant;
  return WithTrueColours(editor, std::move(*strip), std::move(*variant));
}

// A strip file that is there but is not a regular file is told as such: reading it would wait for
// ever or never end.
bool AreRegularStrips(const Editor& editor) {
  for (const std::string* path : {&editor.m_trueColorBitmapPath, &editor.m_bitmapPath}) {
    if (IsThereButNotRegular(*path)) {
      editor.m_ui.Message(MessageKind::Error, NotRegularFileText(*path) + "\nAborting.");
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
    problem = OversizedStripProblem(*strip, editor.m_buttonHeight);
  }
  if (problem) editor.m_ui.Message(MessageKind::Error, *problem);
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
  if (!editor.m_images) return false;
  return WriteCellFile(*editor.m_images, cell, maskColour, WorkFolderOf(editor), name);
}

void DeriveVariantPaths(Editor& editor) {
  VariantPaths paths = StripVariantPaths(editor.m_bitmapPath);
  editor.m_trueColorBitmapPath = std::move(paths.trueColour);
  editor.m_grayedBitmapPath = std::move(paths.grayed);
  editor.m_hotBitmapPath = std::move(paths.hot);
}

bool LoadToolbarBitmap(Editor& editor, const std::string& scriptPath,
                       const std::vector<std::string_view>& script, const std::string& toolbarId) {
  ResetToolbarState(editor, false);
  if (toolbarId.empty() || !ParseInto(editor, script, toolbarId)) return false;
  if (!HasPossibleSize(editor)) return false;
  editor.m_bitmapPath = NativeScriptPath(FolderOfFile(scriptPath), editor.m_bitmapPath);
  DeriveVariantPaths(editor);
  if (!AreRegularStrips(editor)) return false;
  const std::optional<StripPicture> loaded = ReadToolbarStrip(editor);
  if (!IsUsableStrip(editor, loaded)) return false;
  const imagekit::Picture& strip = loaded->picture;
  editor.m_window.bitmapFileText = editor.m_bitmapPath;
  editor.m_images = imagekit::ImageList::Create(editor.m_buttonWidth, editor.m_buttonHeight);
  const imagekit::Rgb maskColour = PickMaskColour(strip, editor.m_window);
  if (editor.m_images) CutStrip(editor, *loaded, maskColour);
  AddButtonFiles(editor, strip.HasAlpha() ? std::nullopt : std::optional(maskColour));
  return true;
}

}  // namespace morvane
