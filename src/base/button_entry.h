#pragma once

#include <string>
#include <utility>

namespace morvane {

inline constexpr char kButtonKind[] = "BUTTON";
inline constexpr char kSeparatorKind[] = "SEPARATOR";

// One entry of a toolbar's button list.
struct ButtonEntry {
  std::string Command;    // command symbol; empty for a separator
  std::string Kind;       // kButtonKind or kSeparatorKind
  std::string ImageFile;  // file holding the button's picture; empty when none
  int ImageIndex = -1;    // picture in the editor's image list; -1 for none
  int IsNew = 0;          // 1 when made or renamed by the user, so its symbol may need a definition

  static ButtonEntry Button(std::string command) {
    return {std::move(command), kButtonKind, "", -1, 0};
  }
  static ButtonEntry Separator() { return {"", kSeparatorKind, "", -1, 0}; }

  bool IsSeparator() const { return Kind == kSeparatorKind; }
  bool operator==(const ButtonEntry&) const = default;
};

}  // namespace morvane
