#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

// The main window's title: the open file, the loaded toolbar in brackets and a star when the
// toolbar is modified, as "app.rc [IDR_MAINFRAME] *"; the program's name while nothing is open.
std::string WindowTitle(const Editor& editor);

}  // namespace morvane
