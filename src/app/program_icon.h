#pragma once

#include <QIcon>

namespace morvane {

// The sizes the program's icon is drawn at, each from its own picture so that it stays sharp.
inline constexpr int kProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's own icon, for its windows and the desktop.
QIcon ProgramIcon();

}  // namespace morvane
