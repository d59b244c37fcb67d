#include "editing/toolbar_loading.h"

#include <optional>
#include <set>

#include "base/paths.h"
#include "base/temp_folder.h"
#include "bitmaps/mask_colour.h"
#include "bitmaps/strip_composition.h"
#include "bitmaps/strip_loading.h"
#include "editing/toolbar_rules.h"
#include "rcread/toolbar_parser.h"

namespace morvane {

namespace {

bool ParseInto(Editor& editor, const std::vector<std::string>& script,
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

// What a per-button file now holds, kept for the refreshes while the file stays so.
void KeepCutPicture(Editor& editor, const std::string& path, imagekit::Picture picture) {
  if (const std::optional<FileStamp> stamp = StampOf(path)) {
    editor.m_cutPictures[path] = {*stamp, std::move(picture)};
  }
}

// A strip with alpha gives files that keep it; any other one 24-bit files over its mask colour,
// which the file keeps. A failed write is not reported: the refresh then finds no picture for the
// button.
void WriteButtonFile(Editor& editor, int picture, std::optional<imagekit::Rgb> maskColour,
                     const std::string& name) {
  if (!editor.m_images) return;
  const std::string path = JoinPath(editor.m_tempFolder, name);
  if (!maskColour) {
    AlphaCellFile file = WriteAlphaCellFile(*editor.m_images, picture, editor.m_tempFolder, name);
    maskColour = file.maskColour;
    if (file.written) KeepCutPicture(editor, path, std::move(file.picture));
  } else if (WriteCellFile(*editor.m_images, picture, *maskColour, editor.m_tempFolder, name)) {
    KeepCutPicture(editor, path, ExtractButtonImage(*editor.m_images, picture, *maskColour));
  } else {
    return;
  }
  if (maskColour) editor.m_cutMaskColours[path] = *maskColour;
}

// The name of each button's file; empty for separators.
std::vector<std::string> ButtonFileNames(const std::vector<ButtonEntry>& buttons) {
  std::set<std::string> used;
  std::vector<std::string> names(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].Kind == kButtonKind) names[i] = ButtonFileName(buttons[i].Command, i, used);
  }
  return names;
}

// The files are noted in the temp folder's record before any is written, so that even a
// half-written one is cleared at the next start.
void WriteButtonFiles(Editor& editor, std::optional<imagekit::Rgb> maskColour) {
  const std::vector<std::string> names = ButtonFileNames(editor.m_buttons);
  RecordTempFiles(editor.m_tempFolder, names);
  int picture = 0;
  for (std::size_t i = 0; i < editor.m_buttons.size(); ++i) {
    ButtonEntry& entry = editor.m_buttons[i];
    ButtonRow row{entry.Kind, entry.Command, "", -1};
    entry.ImageIndex = -1;
    if (entry.Kind == kButtonKind) {
      const std::string path = JoinPath(editor.m_tempFolder, names[i]);
      WriteButtonFile(editor, picture, maskColour, names[i]);
      entry.ImageIndex = row.picture = picture++;
      entry.ImageFile = row.image = path;
    }
    editor.m_rows.Append(row);
  }
}

// The strip's cells into the image list, and what lies beyond the buttons' cells into the extra
// cells; a strip narrower than one cell is reported, as no button then gets a picture from it.
void CutStrip(Editor& editor, const StripPicture& strip, imagekit::Rgb maskColour) {
  const int width = strip.picture.Width();
  if (AddPictureCells(*editor.m_images, strip.picture, maskColour) < 0) {
    editor.m_ui.Message(MessageKind::Warning,
                        NarrowStripMessage(strip.path, width, editor.m_buttonWidth));
  }
  editor.m_extraCells = CutExtraCells(strip.picture, editor.m_buttonWidth, editor.m_buttonHeight,
                                      CountButtons(editor.m_buttons), maskColour);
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
  RecordTempFile(editor.m_tempFolder, name);
  return WriteCellFile(*editor.m_images, cell, maskColour, editor.m_tempFolder, name);
}

void DeriveVariantPaths(Editor& editor) {
  VariantPaths paths = StripVariantPaths(editor.m_bitmapPath);
  editor.m_trueColorBitmapPath = std::move(paths.trueColour);
  editor.m_grayedBitmapPath = std::move(paths.grayed);
  editor.m_hotBitmapPath = std::move(paths.hot);
}

bool LoadToolbarBitmap(Editor& editor, const std::string& scriptPath,
                       const std::vector<std::string>& script, const std::string& toolbarId) {
  ResetToolbarState(editor, false);
  if (toolbarId.empty() || !ParseInto(editor, script, toolbarId)) return false;
  if (!HasPossibleSize(editor)) return false;
  editor.m_bitmapPath = NativeScriptPath(FolderOfFile(scriptPath), editor.m_bitmapPath);
  DeriveVariantPaths(editor);
  const std::optional<StripPicture> loaded =
      ReadStripPicture(editor.m_trueColorBitmapPath, editor.m_bitmapPath);
  if (!loaded) {
    editor.m_ui.Message(MessageKind::Error, "cannot load default toolbar bitmap.\nAborting.");
    return false;
  }
  const imagekit::Picture& strip = loaded->picture;
  editor.m_stripFormat = ReadStripFormat(editor.m_bitmapPath);
  editor.m_window.bitmapFileText = editor.m_bitmapPath;
  editor.m_images = imagekit::ImageList::Create(editor.m_buttonWidth, editor.m_buttonHeight);
  const imagekit::Rgb maskColour = PickMaskColour(strip, editor.m_window);
  if (editor.m_images) CutStrip(editor, *loaded, maskColour);
  WriteButtonFiles(editor, strip.HasAlpha() ? std::nullopt : std::optional(maskColour));
  return true;
}

}  // namespace morvane
