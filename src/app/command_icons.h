#pragma once

#include <QIcon>

class QStyle;

namespace morvane {

// The picture shown for a command in menus and on the main toolbar; null for none.
QIcon CommandIcon(int command, const QStyle& style);

}  // namespace morvane
