#pragma once

#include <QString>

namespace morvane {

// Controls are found by their number: "control1001".
inline QString ControlName(int number) {
  return QString("control%1").arg(number);
}

template <typename Widget>
Widget* Numbered(Widget* widget, int number) {
  widget->setObjectName(ControlName(number));
  return widget;
}

}  // namespace morvane
