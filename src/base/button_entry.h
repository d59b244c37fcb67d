#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace morvane {

inline constexpr char kButtonKind[] = "BUTTON";
inline constexpr char kSeparatorKind[] = "SEPARATOR";

// What an entry of a toolbar's button list is.
enum class EntryKind { Button, Separator };

// The kind's word: the script's keyword, and the text the buttons list's Type cell shows.
inline const char* KindText(EntryKind kind) {
  return kind == EntryKind::Separator ? kSeparatorKind : kButtonKind;
}

// The kind a Type cell's text names; nothing for any other text.
inline std::optional<EntryKind> KindOfText(std::string_view text) {
  if (text == kButtonKind) return EntryKind::Button;
  if (text == kSeparatorKind) return EntryKind::Separator;
  return std::nullopt;
}

// One entry of a toolbar's button list.
struct ButtonEntry {
  std::string Command;  // command symbol; empty for a separator
  EntryKind Kind = EntryKind::Button;
  std::string ImageFile;  // file holding the button's picture; empty when none
  int ImageIndex = -1;    // picture in the editor's image list; -1 for none
  bool IsNew = false;     // made or renamed by the user, so its symbol may need a definition

  static ButtonEntry Button(std::string command) {
    return {std::move(command), EntryKind::Button, "", -1, false};
  }
  static ButtonEntry Separator() { return {"", EntryKind::Separator, "", -1, false}; }

  bool IsButton() const { return Kind == EntryKind::Button; }
  bool IsSeparator() const { return Kind == EntryKind::Separator; }
  bool operator==(const ButtonEntry&) const = default;
};

}  // namespace morvane
