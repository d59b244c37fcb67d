#pragma once

#include <QLabel>
#include <QString>

namespace morvane {

// Whether an address is one the program opens: http and https only.
bool IsWebAddress(const QString& address);

// A label showing underlined text that opens its address, shown as its tool tip. A link without
// an address is hidden.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

  void SetAddress(const QString& address);
  void SetText(const QString& text);
  QString Address() const { return m_address; }

 private:
  void Show();
  void Open() const;

  QString m_text;
  QString m_address;
};

}  // namespace morvane
