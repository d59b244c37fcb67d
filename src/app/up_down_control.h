#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace morvane {

// Two arrow buttons that step a number within a range and show it in a buddy label.
class UpDownControl : public QWidget {
  Q_OBJECT

 public:
  explicit UpDownControl(QWidget* parent = nullptr);

  void SetBuddy(QLabel* buddy);
  // What a screen reader calls the control and its two arrows.
  void SetAccessibleNames(const QString& name);
  void SetRange(int minimum, int maximum);
  void SetValue(int value);
  int Value() const { return m_value; }

 signals:
  void ValueChanged(int value);

 private:
  void Step(int delta);
  void ShowValue();

  QPointer<QLabel> m_buddy;
  int m_minimum = 0;
  int m_maximum = 100;
  int m_value = 0;
};

}  // namespace morvane
