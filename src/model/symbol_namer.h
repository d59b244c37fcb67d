#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "base/button_entry.h"

namespace morvane {

// The symbols the program makes for new buttons: each new to the toolbar and to the project's
// header, so that a definition never repeats one and never redefines another resource's name.
class SymbolNamer {
 public:
  // The entries' symbols and the names the project's header defines are taken.
  SymbolNamer(const std::vector<ButtonEntry>& entries,
              const std::vector<std::string>& projectNames);

  // base, else base with "_2", "_3" … appended (cut to the identifier length), the first that is
  // not taken; it is taken from then on.
  std::string Take(const std::string& base);

 private:
  std::unordered_set<std::string> m_taken;
};

// What a button made for a picture file is named after: "ID_BUTTON_" and the file's name up to its
// first dot, upper case, made a C identifier (blanks and other characters as underscores, at most
// 64 characters).
std::string SymbolForPictureFile(const std::string& path);

}  // namespace morvane
