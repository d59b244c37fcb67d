#pragma once

#include <array>
#include <string>

#include "editing/editor.h"

namespace morvane {

// The New Toolbar dialog's fields accept only text their pattern matches, or a beginning of such
// text; a refused keystroke shows the field's message in a balloon under kDataFormatTitle.
enum class NewToolbarField { Identifier, Width, Height };

struct FieldRule {
  const char* pattern;
  const char* message;
};

inline constexpr char kDataFormatTitle[] = "Data Format";
inline constexpr char kInitialSizeText[] = "16";
// The dialect list, index = m_scriptDialect.
inline constexpr std::array<const char*, 2> kDialectNames{"VC 20XX", "VC6"};

const FieldRule& RuleOf(NewToolbarField field);
// Whether the field may hold the text a keystroke would leave in it.
bool AcceptsFieldText(NewToolbarField field, const std::string& text);

// What the dialog hands over on OK.
struct NewToolbarValues {
  std::string identifier;
  std::string bitmapIdentifier;
  int width = 0;
  int height = 0;
  int dialect = 0;
};

// The OK rule: sizes are the fields' leading digits (0 without any); the bitmap identifier is the
// toolbar identifier. Nothing else is checked.
NewToolbarValues ReadNewToolbarFields(const std::string& identifierText,
                                      const std::string& widthText, const std::string& heightText,
                                      int dialectIndex);

// The New command up to the dialog: clears the editor and, when no script is open, lets the
// person choose one. True when the dialog is to be shown.
bool BeginNewToolbar(Editor& editor);

// Confirming the dialog: the values become the toolbar's, the project's res folder is made when
// missing, the bitmap paths are the lower-case identifier's files there, and the toolbar counts
// as new. False, after saying why, when the res folder cannot be made.
bool StartNewToolbar(Editor& editor, const NewToolbarValues& values);

// Confirming the dialog in image-list mode: the opened bitmap becomes a new toolbar for the open
// script (chosen first when none is open), one new button per cell of the entered size; these
// buttons are the toolbar's unmodified state. False when no script is chosen, the bitmap cannot
// be read or the toolbar cannot be started.
bool StartImageListToolbar(Editor& editor, const std::string& bitmapPath,
                           const NewToolbarValues& values);

}  // namespace morvane
