#pragma once

#include <string>
#include <unordered_set>

#include "editing/editor.h"

namespace morvane {

// The symbols the program makes for new buttons: each new to the toolbar and to the project's
// header, so that a definition never repeats one and never redefines another resource's name.
class SymbolNamer {
 public:
  // The toolbar's symbols and the header's names, read once.
  explicit SymbolNamer(const Editor& editor);

  // base, else base with "_2", "_3" … appended (cut to the identifier length), the first that is
  // not taken; it is taken from then on.
  std::string Take(const std::string& base);

 private:
  std::unordered_set<std::string> m_taken;
};

}  // namespace morvane
