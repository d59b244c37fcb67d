/*
 * Paints a swatch over an ordinary push button and opens the colour dialog on a click. The pick is
 * stored before ColourChosen goes out, so a receiver already reads it from Colour.
 */
#include "app/colour_button.h"

#include <QColorDialog>
#include <QPainter>

namespace morvane {

namespace {

constexpr int kSwatchMargin = 5;

}  // namespace

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &ColourButton::Choose);
}

// Emits nothing, so code that sets the colour does not trigger its own ColourChosen handler.
void ColourButton::SetColour(const QColor& colour) {
  m_colour = colour;
  update();
}

void ColourButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  QPainter painter(this);
  const QRect swatch =
      rect().adjusted(kSwatchMargin, kSwatchMargin, -kSwatchMargin, -kSwatchMargin);
  painter.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                             : palette().color(QPalette::Disabled, QPalette::WindowText));
  painter.setBrush(isEnabled() ? m_colour : palette().color(QPalette::Disabled, QPalette::Button));
  painter.drawRect(swatch);
}

void ColourButton::Choose() {
  const QColor chosen = QColorDialog::getColor(m_colour, this);
  // A cancelled dialog returns an invalid colour; the old one stays.
  if (!chosen.isValid()) return;
  SetColour(chosen);
  emit ColourChosen(chosen);
}

}  // namespace morvane
