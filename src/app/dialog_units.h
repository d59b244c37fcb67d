#pragma once

#include <QSize>

class QWidget;

namespace morvane {

// A size given in dialog units (a quarter of the average character width, an eighth of the
// line height of the widget's font) in pixels.
QSize DialogUnits(const QWidget& widget, int width, int height);

}  // namespace morvane
