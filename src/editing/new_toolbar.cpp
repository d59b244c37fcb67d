#include "editing/new_toolbar.h"

#include <cctype>
#include <filesystem>
#include <regex>

#include "base/paths.h"
#include "base/strings.h"
#include "bitmaps/mask_colour.h"
#include "editing/button_list_editing.h"
#include "editing/modified_mark.h"
#include "editing/script_opening.h"
#include "editing/toolbar_loading.h"
#include "editing/view_refresh.h"
#include "imagekit/picture_loading.h"

namespace morvane {

namespace {

constexpr FieldRule kIdentifierRule{"[A-Za-z0-9_]{1,10}", "Special characters not allowed"};
constexpr FieldRule kSizeRule{"[0-9]{1,2}", "Only numbers [1-99]"};
constexpr char kScriptFilter[] = "Resource File (*.rc)|*.rc||";

// The fields hold two digits; pasted text is cut at nine so that the value fits.
int LeadingDigits(const std::string& text) {
  int value = 0;
  for (std::size_t i = 0;
       i < text.size() && i < 9 && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool MakeResFolder(Editor& editor, const std::string& folder) {
  if (IsExistingFolder(folder)) return true;
  std::error_code ec;
  std::filesystem::create_directory(folder, ec);
  if (IsExistingFolder(folder)) return true;
  const std::string description = ec.message();
  if (description.empty()) {
    editor.m_ui.Message(MessageKind::Error, "Error creating res directory!\nAborting.");
  } else {
    editor.m_ui.Message(MessageKind::Information, description, "Error");
  }
  return false;
}

// A script chosen by the person and opened; false when cancelled or no script was chosen.
bool ChooseScript(Editor& editor) {
  const std::optional<std::string> chosen = editor.m_ui.ChooseOpenFile(kScriptFilter, "*.rc");
  return chosen && OpenDocument(editor, *chosen) && editor.m_openMode == 0;
}

// One new button per cell of the list, each with its cell as picture file in the temp folder.
void AddCellButtons(Editor& editor, imagekit::Rgb maskColour) {
  for (int cell = 0; cell < editor.m_images->Count(); ++cell) {
    AddNewButton(editor);
    ButtonEntry& entry = editor.m_buttons.back();
    const std::string name = SafeFileName(entry.Command) + ".bmp";
    if (WriteCellFile(editor, cell, maskColour, name)) {
      entry.ImageFile = JoinPath(editor.m_tempFolder, name);
      entry.ImageIndex = cell;
    }
  }
}

}  // namespace

const FieldRule& RuleOf(NewToolbarField field) {
  return field == NewToolbarField::Identifier ? kIdentifierRule : kSizeRule;
}

// Every non-empty beginning of a match of these patterns is itself a match, so a text that
// typing could still complete is the empty one or a match.
bool AcceptsFieldText(NewToolbarField field, const std::string& text) {
  return text.empty() || std::regex_match(text, std::regex(RuleOf(field).pattern));
}

NewToolbarValues ReadNewToolbarFields(const std::string& identifierText,
                                      const std::string& widthText, const std::string& heightText,
                                      int dialectIndex) {
  return {identifierText, identifierText, LeadingDigits(widthText), LeadingDigits(heightText),
          dialectIndex};
}

bool BeginNewToolbar(Editor& editor) {
  ResetToolbarState(editor, true);
  return !editor.m_scriptPath.empty() || ChooseScript(editor);
}

bool StartNewToolbar(Editor& editor, const NewToolbarValues& values) {
  editor.m_toolbarId = values.identifier;
  editor.m_bitmapId = values.bitmapIdentifier;
  editor.m_buttonWidth = values.width;
  editor.m_buttonHeight = values.height;
  editor.m_scriptDialect = values.dialect;
  editor.m_images = imagekit::ImageList::Create(values.width, values.height);
  const std::string resFolder = FolderOfFile(editor.m_scriptPath) + "res";
  if (!MakeResFolder(editor, resFolder)) return false;
  editor.m_bitmapPath = JoinPath(FolderPath(resFolder), LowerCase(editor.m_bitmapId) + ".bmp");
  DeriveVariantPaths(editor);
  WindowState& window = editor.m_window;
  window.toolbarIdText = editor.m_toolbarId;
  window.bitmapFileText = editor.m_bitmapPath;
  window.rxText = std::to_string(editor.m_buttonWidth);
  window.ryText = std::to_string(editor.m_buttonHeight);
  editor.m_isNewToolbar = 1;
  return true;
}

bool StartImageListToolbar(Editor& editor, const std::string& bitmapPath,
                           const NewToolbarValues& values) {
  if (editor.m_scriptPath.empty() && !ChooseScript(editor)) return false;
  const std::optional<imagekit::Picture> strip =
      imagekit::LoadPicture24(bitmapPath, editor.m_window.importBackground);
  if (!strip) {
    editor.m_ui.Message(MessageKind::Error, "Cannot load " + bitmapPath + ".\nAborting.");
    return false;
  }
  ResetToolbarState(editor, false);
  editor.m_openMode = 0;
  if (!StartNewToolbar(editor, values)) return false;
  editor.m_window.scanEnabled = true;
  editor.m_window.sizeFieldsEnabled = false;
  if (editor.m_images) {
    const imagekit::Rgb maskColour = PickMaskColour(*strip, editor.m_window);
    editor.m_images->AddMasked(*strip, maskColour);
    AddCellButtons(editor, maskColour);
  }
  MarkToolbarSaved(editor);
  return RefreshViews(editor);
}

}  // namespace morvane
