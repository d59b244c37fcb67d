#pragma once

#include <QColor>
#include <QPushButton>

namespace morvane {

// A button that shows its colour and lets the person choose another one.
class ColourButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ColourButton(QWidget* parent = nullptr);

  QColor Colour() const { return m_colour; }
  void SetColour(const QColor& colour);

 signals:
  void ColourChosen(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Choose();

  QColor m_colour{192, 192, 192};
};

}  // namespace morvane
