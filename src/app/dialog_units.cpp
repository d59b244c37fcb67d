/*
 * Multiplies before dividing and rounds down: width 50 at 7 pixels a character gives 350 / 4 = 87.
 */
#include "app/dialog_units.h"

#include <QFontMetrics>
#include <QWidget>

namespace morvane {

QSize DialogUnits(const QWidget& widget, int width, int height) {
  const QFontMetrics metrics(widget.font());
  return {width * metrics.averageCharWidth() / 4, height * metrics.height() / 8};
}

}  // namespace morvane
