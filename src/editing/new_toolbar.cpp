#include "editing/new_toolbar.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/identifier.h"
#include "base/paths.h"
#include "base/strings.h"
#include "bitmaps/mask_colour.h"
#include "bitmaps/strip_loading.h"
#include "editing/button_list_editing.h"
#include "editing/modified_mark.h"
#include "editing/script_opening.h"
#include "editing/toolbar_loading.h"
#include "editing/view_refresh.h"
#include "imagekit/picture_loading.h"
#include "model/toolbar_edits.h"
#include "model/toolbar_rules.h"
#include "rcread/resource_declarations.h"

namespace morvane {

namespace {

constexpr std::size_t kMaxSizeDigits = 2;
constexpr char kScriptFilter[] = "Resource File (*.rc)|*.rc||";

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsSizeText(const std::string& text) {
  return text.size() <= kMaxSizeDigits && std::all_of(text.begin(), text.end(), IsDigit);
}

// The fields hold two digits; pasted text is cut at nine so that the value fits.
int LeadingDigits(const std::string& text) {
  int value = 0;
  for (std::size_t i = 0; i < text.size() && i < 9 && IsDigit(text[i]); ++i) {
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
    editor.Ui().Message(MessageKind::Error, "Error creating res directory!\nAborting.");
  } else {
    editor.Ui().Message(MessageKind::Information, description, "Error");
  }
  return false;
}

// Why the script, or a script it includes, has a resource named id already, if it has one.
std::optional<std::string> DeclaredAlready(const std::string& scriptPath, const std::string& id) {
  const std::vector<DeclarationPlace> places = FindResourceDeclarations(scriptPath, id);
  if (places.empty()) return std::nullopt;
  const std::string type = UpperCase(places.front().type);
  for (const DeclarationPlace& place : places) {
    if (place.inScript && UpperCase(place.type) == "TOOLBAR") {
      return "The script already has a toolbar " + id + ".\nChoose another ID.";
    }
  }
  return "Line " + std::to_string(places.front().line + 1) + " of " +
         FileNameOf(places.front().file) + " already declares the " + type + " resource " + id +
         ".\nChoose another ID.";
}

bool AnyExists(const std::string& bitmapPath) {
  const VariantPaths variants = StripVariantPaths(bitmapPath);
  for (const std::string& path : {bitmapPath, variants.trueColour, variants.grayed, variants.hot}) {
    if (IsExistingFile(ResolveIgnoringCase(path))) return true;
  }
  return false;
}

// "<name>.bmp" in the folder, else "<name>_2.bmp", "<name>_3.bmp", ...: the first whose strip
// and variants are all new files (compared without regard to case, as the script's paths are).
std::string FreeBitmapPath(const std::string& folder, const std::string& name) {
  std::string path = JoinPath(folder, name + ".bmp");
  for (int number = 2; AnyExists(path); ++number) {
    path = JoinPath(folder, name + "_" + std::to_string(number) + ".bmp");
  }
  return path;
}

// A script chosen by the person and opened; false when cancelled or no script was chosen.
bool ChooseScript(Editor& editor) {
  const std::optional<std::string> chosen = editor.Ui().ChooseOpenFile(kScriptFilter, "*.rc");
  return chosen && OpenDocument(editor, *chosen) && editor.Mode() == OpenMode::Script;
}

// One new button per cell of the list, each with its cell as picture file in the work folder.
void AddCellButtons(Editor& editor, imagekit::Rgb maskColour) {
  for (int cell = 0; cell < editor.Images()->Count(); ++cell) {
    AddNewButton(editor);
    const std::string name = SafeFileName(editor.Document().Entries().back().Command) + ".bmp";
    if (WriteCellFile(editor, cell, maskColour, name)) {
      ToolbarEdits edits(editor.Document());
      edits.SetPicture(cell, JoinPath(editor.WorkFolder(), name));
      edits.LinkPicture(cell, cell);
    }
  }
}

}  // namespace

// Every non-empty beginning of an identifier or a size is itself one, so a text that typing
// could still complete is the empty one or a whole one.
bool AcceptsFieldText(NewToolbarField field, const std::string& text) {
  return text.empty() || CompletesField(field, text);
}

// An empty size is taken as 0.
bool CompletesField(NewToolbarField field, const std::string& text) {
  return field == NewToolbarField::Identifier ? IsCIdentifier(text) : IsSizeText(text);
}

std::string RefusalMessage(NewToolbarField field, const std::string& refused) {
  if (field != NewToolbarField::Identifier) return kOnlyNumbersMessage;
  if (refused.empty()) return kIdentifierMissingMessage;
  if (!std::all_of(refused.begin(), refused.end(), IsIdentifierCharacter)) {
    return kIdentifierCharactersMessage;
  }
  if (IsDigit(refused.front())) return kIdentifierStartMessage;
  return kIdentifierLengthMessage;
}

NewToolbarValues ReadNewToolbarFields(const std::string& identifierText,
                                      const std::string& widthText, const std::string& heightText,
                                      int dialectIndex) {
  return {identifierText, identifierText, LeadingDigits(widthText), LeadingDigits(heightText),
          dialectIndex};
}

bool BeginNewToolbar(Editor& editor) {
  ResetToolbarState(editor, true);
  if (editor.Paths().scriptPath.empty()) return ChooseScript(editor);
  // The script a bitmap left open: the new toolbar goes into it.
  editor.SetMode(OpenMode::Script);
  return true;
}

std::optional<std::string> NewToolbarProblem(const Editor& editor, const NewToolbarValues& values) {
  if (!IsAllowedSymbol(values.identifier)) {
    return "The toolbar ID \"" + values.identifier + "\" is not allowed.\n" + kSymbolRuleMessage +
           ".";
  }
  if (const auto size = ButtonSizeProblem(values.width, values.height)) return size;
  return DeclaredAlready(editor.Paths().scriptPath, values.identifier);
}

bool StartNewToolbar(Editor& editor, const NewToolbarValues& values) {
  if (const auto problem = NewToolbarProblem(editor, values)) {
    editor.Ui().Message(MessageKind::Error, *problem);
    return false;
  }
  // The dialog's values stay when the toolbar cannot be started: it is new once it is.
  editor.Document() = ToolbarDocument(
      {values.bitmapIdentifier, "", values.identifier, values.width, values.height, {}},
      DialectOfIndex(values.dialect));
  editor.Images() = imagekit::ImageList::Create(values.width, values.height);
  const std::string resFolder =
      ResolveIgnoringCase(FolderOfFile(editor.Paths().scriptPath) + "res");
  if (!MakeResFolder(editor, resFolder)) return false;
  editor.Paths().bitmapPath =
      FreeBitmapPath(FolderPath(resFolder), LowerCase(editor.Document().BitmapId()));
  DeriveVariantPaths(editor);
  WindowState& window = editor.Window();
  window.toolbarIdText = editor.Document().ToolbarId();
  window.bitmapFileText = editor.Paths().bitmapPath;
  window.rxText = std::to_string(editor.Document().ButtonWidth());
  window.ryText = std::to_string(editor.Document().ButtonHeight());
  editor.Document().MarkNew();
  return true;
}

bool StartImageListToolbar(Editor& editor, const std::string& bitmapPath,
                           const NewToolbarValues& values) {
  if (editor.Paths().scriptPath.empty() && !ChooseScript(editor)) return false;
  const std::optional<imagekit::Picture> strip =
      imagekit::LoadPicture24(bitmapPath, editor.Window().importBackground);
  if (!strip) {
    editor.Ui().Message(MessageKind::Error, "Cannot load " + bitmapPath + ".\nAborting.");
    return false;
  }
  ResetToolbarState(editor, false);
  editor.SetMode(OpenMode::Script);
  if (!StartNewToolbar(editor, values)) return false;
  editor.Window().scanEnabled = true;
  editor.Window().sizeFieldsEnabled = false;
  if (editor.Images()) {
    const imagekit::Rgb maskColour = PickMaskColour(*strip, editor.Window());
    editor.Images()->AddMasked(*strip, maskColour);
    AddCellButtons(editor, maskColour);
  }
  MarkToolbarSaved(editor);
  return RefreshViews(editor);
}

}  // namespace morvane
