/*
 * Combines two arrow buttons with a clamped number shown in a label. Changes to the number go
 * through SetValue(), which clamps and refreshes the label; only Step(), run by the arrows, emits
 * ValueChanged, so setting a value or range from code stays silent.
 */
#include "app/up_down_control.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace morvane {

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // SetAccessibleNames() finds the buttons by these names and uses the result unchecked, so the
  // strings must match there.
  button->setObjectName(name);
  // A held arrow keeps emitting clicked, and each one is a further step.
  button->setAutoRepeat(true);
  button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  return button;
}

}  // namespace

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QToolButton* up = ArrowButton(Qt::UpArrow, "up", this);
  QToolButton* down = ArrowButton(Qt::DownArrow, "down", this);
  layout->addWidget(up);
  layout->addWidget(down);
  connect(up, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDownControl::SetAccessibleNames(const QString& name) {
  setAccessibleName(name);
  findChild<QToolButton*>("up")->setAccessibleName("Increase " + name);
  findChild<QToolButton*>("down")->setAccessibleName("Decrease " + name);
}

void UpDownControl::SetBuddy(QLabel* buddy) {
  m_buddy = buddy;
  ShowValue();
}

void UpDownControl::SetRange(int minimum, int maximum) {
  m_minimum = minimum;
  m_maximum = maximum;
  // Brings the current value into the new range: 50 becomes 10 when the range shrinks to 0 to 10.
  SetValue(m_value);
}

void UpDownControl::SetValue(int value) {
  // std::clamp requires that the minimum is not above the maximum.
  m_value = std::clamp(value, m_minimum, m_maximum);
  ShowValue();
}

void UpDownControl::Step(int delta) {
  const int before = m_value;
  SetValue(m_value + delta);
  // At the maximum an up click is clamped back to the same value, and no signal is sent.
  if (m_value != before) emit ValueChanged(m_value);
}

void UpDownControl::ShowValue() {
  // The QPointer is null without a buddy and after the label is destroyed.
  if (m_buddy) m_buddy->setText(QString::number(m_value));
}

}  // namespace morvane
