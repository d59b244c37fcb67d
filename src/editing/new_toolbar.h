#pragma once

#include <array>
#include <optional>
#include <string>

#include "editing/editor.h"

namespace morvane {

// The New Toolbar dialog's fields accept only text their rule allows, or a beginning of such
// text; a refused keystroke shows what the field allows in a balloon under kDataFormatTitle. The
// identifier is a C identifier (base/identifier.h), the sizes one or two digits.
enum class NewToolbarField { Identifier, Width, Height };

inline constexpr char kDataFormatTitle[] = "Data Format";
inline constexpr char kOnlyNumbersMessage[] = "Only numbers [1-99]";
inline constexpr char kIdentifierCharactersMessage[] = "Only letters, digits and _ are allowed";
inline constexpr char kIdentifierStartMessage[] = "The first character must be a letter or _";
inline constexpr char kIdentifierLengthMessage[] = "At most 64 characters are allowed";
inline constexpr char kIdentifierMissingMessage[] =
    "Type an identifier: 1 to 64 letters, digits and _";
inline constexpr char kInitialSizeText[] = "16";
// The dialect list, in the order of ScriptDialect.
inline constexpr std::array<const char*, 2> kDialectNames{"VC 20XX", "VC6"};
// The dialect of an index of that list; the current one for any other.
inline ScriptDialect DialectOfIndex(int index) {
  return index == 1 ? ScriptDialect::Vc6 : ScriptDialect::Current;
}

// Whether the field may hold the text a keystroke would leave in it.
bool AcceptsFieldText(NewToolbarField field, const std::string& text);
// Whether OK may take the field's text: the identifier must be a whole one, not empty.
bool CompletesField(NewToolbarField field, const std::string& text);
// What the field allows, worded for the text it refused while typing or on OK.
std::string RefusalMessage(NewToolbarField field, const std::string& refused);

// What the dialog hands over on OK.
struct NewToolbarValues {
  std::string identifier;
  std::string bitmapIdentifier;
  int width = 0;
  int height = 0;
  int dialect = 0;
};

// What OK hands over once CompletesField holds for every field: sizes are the fields' leading
// digits (0 without any); the bitmap identifier is the toolbar identifier. The values are checked
// when the toolbar is started.
NewToolbarValues ReadNewToolbarFields(const std::string& identifierText,
                                      const std::string& widthText, const std::string& heightText,
                                      int dialectIndex);

// The New command up to the dialog: clears the editor and, when no script is open, lets the
// person choose one. True when the dialog is to be shown.
bool BeginNewToolbar(Editor& editor);

// What is wrong with the values for the open script, if anything: an ID that is no C identifier
// of 1 to 64 characters, a button size beyond 1 to 256 pixels, or an ID that already names a
// resource of any type in the script or in a .rc or .rc2 file it includes (see
// FindResourceDeclarations), said with the file and line.
std::optional<std::string> NewToolbarProblem(const Editor& editor, const NewToolbarValues& values);

// Confirming the dialog: the values become the toolbar's, the project's res folder is made when
// missing, the bitmap path is the lower-case identifier's file there (numbered "_2", "_3", ...
// when that file or one of its variants exists), and the toolbar counts as new. False, after
// saying why, when the values have a problem (nothing is made then) or the res folder cannot be
// made.
bool StartNewToolbar(Editor& editor, const NewToolbarValues& values);

// Confirming the dialog in image-list mode: the opened bitmap becomes a new toolbar for the open
// script (chosen first when none is open), one new button per cell of the entered size; these
// buttons are the toolbar's unmodified state. False when no script is chosen, the bitmap cannot
// be read or the toolbar cannot be started.
bool StartImageListToolbar(Editor& editor, const std::string& bitmapPath,
                           const NewToolbarValues& values);

}  // namespace morvane
